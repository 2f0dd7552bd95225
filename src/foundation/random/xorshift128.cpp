/*
 * Holds the generator's state and maps its output onto integer ranges. Both `Next` forms use up
 * one step, even for an empty range, unless they throw.
 */
#include "foundation/random/xorshift128.h"

#include <fmt/core.h>

#include "engine/core/errors.h"

namespace vantry {

void Xorshift128::Reinitialise(int seed) {
    x_ = static_cast<std::uint32_t>(seed);
    // These non-zero constants keep the state from being all zero, where xorshift would stay, even
    // with seed 0.
    y_ = Y;
    z_ = Z;
    w_ = W;
}

int Xorshift128::Next(int upperBound) {
    if (upperBound < 0) throw ArgumentOutOfRangeError(fmt::format("upperBound must be >=0 (it is {})", upperBound));
    return Next(0, upperBound);
}

int Xorshift128::Next(int lowerBound, int upperBound) {
    if (upperBound < lowerBound) {
        throw ArgumentOutOfRangeError(fmt::format("upperBound must be >=lowerBound (it is {})", upperBound));
    }
    const std::int64_t range = std::int64_t{upperBound} - lowerBound;
    // 31 bits cannot reach every value of a wider range.
    const double unit = range <= INT32_MAX ? NextDouble() : Step() * REAL_UNIT_UINT;
    // Truncating before adding the bound keeps negative ranges even: for [-5, 5) a unit of 0.25
    // gives -5 + 2 = -3.
    return static_cast<int>(lowerBound + static_cast<std::int64_t>(unit * static_cast<double>(range)));
}

std::uint32_t Xorshift128::Step() {
    const std::uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

}  // namespace vantry
