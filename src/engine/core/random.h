#pragma once

#include <cstdint>

namespace vantry {

/// A small, fast generator (SplitMix64) that gives the same numbers on every machine. Whatever is only for show keeps
/// one of its own, so that it cannot change the course of a game.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next();
    /// From 0 up to, not including, 1.
    float Value();
    /// From `min` up to, not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    std::uint64_t state_;
};

/// The game's random choices, all drawn from the run's seed.
namespace Random {

float Value();
int Range(int min, int max);
float Range(float min, float max);

/// A seed for another generator. Drawing one leaves the sequence above alone, and any thread may.
std::uint64_t NextSeed();

/// For the engine: starts both sequences afresh.
void Reseed(std::uint64_t seed);

}  // namespace Random
}  // namespace vantry
