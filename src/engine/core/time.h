#pragma once

#include <chrono>
#include <cstdint>

namespace vantry {

/// A date and time as the player's wall clock shows it.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;
/// An instant, whatever the time zone.
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The run's clocks. Game time is the sum of the frame steps, never the system's clock.
namespace Time {

/// The length of a physics step, in seconds.
inline constexpr float kFixedDelta = 0.02f;
/// The most that one frame can advance the game, so that a stall does not become a leap.
inline constexpr float kLongestFrame = 0.1f;

/// Scaled seconds since the last frame; during a physics step, `kFixedDelta`.
float Delta();
float UnscaledDelta();

/// Scaled seconds since the run began.
double Now();
double UnscaledNow();

/// The pace of game time: 1 is normal and 0 stops it.
float Scale();
void SetScale(float scale);

/// The number of the current frame, from 1; 0 before the first.
std::int64_t FrameCount();

/// How far the frame lies past the last physics step, from 0 to 1. Drawing blends bodies by it.
float StepFraction();

/// The date. Any thread may ask.
DateTime LocalNow();
UtcTime UtcNow();

/// For the frame loop: opens a frame that comes `seconds` after the last.
void BeginFrame(float seconds);
/// For the frame loop: enters the next physics step of this frame, or leaves the last and returns false.
bool NextPhysicsStep();

}  // namespace Time
}  // namespace vantry
