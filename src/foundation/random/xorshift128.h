#pragma once

#include <cstdint>

namespace vantry {

/// Marsaglia's xorshift128, the core of both fast generators. Equal seeds give equal sequences. Not thread-safe.
class Xorshift128 {
public:
    static constexpr double REAL_UNIT_INT = 0x1p-31;
    static constexpr double REAL_UNIT_UINT = 0x1p-32;
    static constexpr std::uint32_t Y = 842502087;
    static constexpr std::uint32_t Z = 3579807591;
    static constexpr std::uint32_t W = 273326509;

    explicit Xorshift128(int seed) { Reinitialise(seed); }

    /// Restarts the sequence that belongs to `seed`.
    void Reinitialise(int seed);

    /// A number in [0, upperBound), or 0 when the bound is 0. A negative bound throws.
    int Next(int upperBound);

    /// A number in [lowerBound, upperBound), or `lowerBound` when they are equal. Crossed bounds throw.
    int Next(int lowerBound, int upperBound);

    /// A number in [0, 1).
    double NextDouble() { return Step31() * REAL_UNIT_INT; }

protected:
    /// Advances the state and returns all 32 bits of the output.
    std::uint32_t Step();

    /// Advances the state and returns the output without its top bit.
    int Step31() { return static_cast<int>(Step() & INT32_MAX); }

private:
    std::uint32_t x_, y_, z_, w_;
};

}  // namespace vantry
