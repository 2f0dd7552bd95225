#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantry::Kestrune::Glidework {

/// Equal but for rounding: within a millionth of the larger, so only 0 is nearly 0.
inline bool NearlyEqual(float a, float b) {
    constexpr float kRelative = 1e-6f;
    constexpr float kAbsolute = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(a - b) < std::max(kRelative * std::max(std::abs(a), std::abs(b)), kAbsolute);
}

}  // namespace vantry::Kestrune::Glidework
