#pragma once

#include <cstdint>
#include <span>

#include "foundation/random/xorshift128.h"

namespace vantry::Vesk::Common {

/// The common library's fast generator, which also gives raw words, bytes and bits. Not thread-safe.
class Random final : public Xorshift128 {
public:
    /// Takes the run's next seed.
    Random();
    explicit Random(int seed) : Xorshift128(seed) {}

    using Xorshift128::Next;

    /// A number in [0, INT32_MAX).
    int Next();

    /// A number in [0, INT32_MAX], one comparison cheaper than `Next`.
    int NextInt() { return Step31(); }

    /// All 32 bits of one step.
    std::uint32_t NextUInt() { return Step(); }

    /// Fills the buffer, four bytes a step, least significant first.
    void NextBytes(std::span<std::uint8_t> buffer);

    /// One bit; a step serves 32 calls.
    bool NextBool();

private:
    std::uint32_t bitBuffer_ = 0;
    std::uint32_t bitMask_ = 1;
};

namespace Rand {

/// The calling thread's own generator, seeded at its first use in each run.
Random& ThreadSafe();

}  // namespace Rand

namespace Util {

/// A real number in [lowerBound, upperBound), from one step of `rand`.
double Next(Random& rand, double lowerBound, double upperBound);
float Next(Random& rand, float lowerBound, float upperBound);

}  // namespace Util
}  // namespace vantry::Vesk::Common
