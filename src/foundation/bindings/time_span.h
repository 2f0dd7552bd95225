#pragma once

#include <chrono>
#include <cstdint>

namespace vantry::Fluxtide {

/// A length of time, to a ten-millionth of a second.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

}  // namespace vantry::Fluxtide
