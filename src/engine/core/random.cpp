/*
 * Adds a fixed amount to a 64-bit state and scrambles the sum into each number. The shared choices
 * are one such generator, used without a lock, while seeds come from scrambling an atomic counter.
 */
#include "engine/core/random.h"

#include <atomic>

namespace vantry {

std::uint64_t RandomSource::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomSource::Value() {
    constexpr int kFloatBits = 24;
    // A float holds 24 significant bits, so this division is exact and gives at most 1 - 2^-24.
    // With more bits the result could round up to 1.
    return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

namespace Random {
namespace {

RandomSource choices;
std::atomic<std::uint64_t> seedCounter = 0;

}  // namespace

float Value() {
    return choices.Value();
}
int Range(int min, int max) {
    return choices.Range(min, max);
}
float Range(float min, float max) {
    return choices.Range(min, max);
}

std::uint64_t NextSeed() {
    return RandomSource(seedCounter++).Next();
}

void Reseed(std::uint64_t seed) {
    choices = RandomSource(seed);
    seedCounter = choices.Next();
}

}  // namespace Random
}  // namespace vantry
