#pragma once

#include "foundation/random/xorshift128.h"

namespace vantry::Kestrune::Utility {

/// A small, fast pseudo-random generator. Not thread-safe: see `RandomInstance::This`.
class RandomFaster final : public Xorshift128 {
public:
    using Xorshift128::Xorshift128;
};

namespace RandomInstance {

/// The calling thread's own generator, seeded at its first use in each run.
RandomFaster& This();

}  // namespace RandomInstance
}  // namespace vantry::Kestrune::Utility
