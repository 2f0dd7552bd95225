/*
 * Derives integers, bytes, bits and ranged real numbers from the steps of the xorshift core. The
 * calls share one state, so their order decides what each returns.
 */
#include "foundation/random/common_random.h"

#include <climits>

#include "engine/core/random.h"

namespace vantry::Vesk::Common {

Random::Random() : Random(static_cast<int>(vantry::Random::NextSeed())) {}

int Random::Next() {
    int value = NextInt();
    while (value == INT32_MAX) value = NextInt();
    return value;
}

void Random::NextBytes(std::span<std::uint8_t> buffer) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // A new step is taken at every fourth byte; five bytes use two steps and drop the rest of
        // the second word.
        word = i % sizeof word == 0 ? Step() : word >> CHAR_BIT;
        buffer[i] = static_cast<std::uint8_t>(word);
    }
}

bool Random::NextBool() {
    constexpr std::uint32_t kTopBit = 0x80000000;
    // The mask starts at 1, so the first call fetches a word. Bits are then used from the top
    // down.
    if (bitMask_ == 1) {
        bitBuffer_ = Step();
        bitMask_ = kTopBit;
    } else {
        bitMask_ >>= 1;
    }
    return (bitBuffer_ & bitMask_) == 0;
}

double Util::Next(Random& rand, double lowerBound, double upperBound) {
    return lowerBound + (upperBound - lowerBound) * rand.NextDouble();
}

float Util::Next(Random& rand, float lowerBound, float upperBound) {
    const double range = upperBound - lowerBound;
    return static_cast<float>(lowerBound + range * rand.NextDouble());
}

}  // namespace vantry::Vesk::Common
