#pragma once

#include "engine/audio/sound_recipe.h"

#include <vector>

namespace vantry {

/// Samples per second of all sound.
constexpr int kSampleRate = 44100;

/// One note of a voice, held for `seconds` and then released, as mono samples. Frequency 0 means the voice's own pitch.
std::vector<float> RenderNote(const Voice& voice, float frequency, float seconds);

}  // namespace vantry
