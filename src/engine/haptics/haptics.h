#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace vantry {

/// The ready-made pulses.
enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// A stretch of a pattern: the strengths, from 0 to 1, of a controller's heavy and light motors.
struct HapticStep {
    float seconds = 0;
    float low = 0;
    float high = 0;

    friend bool operator==(const HapticStep&, const HapticStep&) = default;
};

using HapticPattern = std::vector<HapticStep>;

/// Vibration, felt through any game controller that can rumble. A new pattern replaces the one playing.
namespace Haptics {

/// The master switch, on at the start of a run. Switching it off stops the pattern that is playing.
void SetActive(bool active);
bool IsActive();

void Play(HapticPreset preset);
void Play(HapticPattern pattern);

/// The pattern in "haptics/<name>.yaml": a list of [seconds, low, high].
HapticPattern LoadPattern(const std::string& name);

/// Raised with each pattern that starts.
Event<const HapticPattern&>& Started();
/// Raised whenever the motors are to change, with zero strengths at a pattern's end.
Event<const HapticStep&>& Motors();

/// For the rest of the run, drives the motors of the controllers that are plugged in.
void UseControllers();

}  // namespace Haptics
}  // namespace vantry
