#pragma once

#include "engine/audio/note_renderer.h"
#include "engine/audio/sound_recipe.h"

#include <cstdint>
#include <vector>

namespace vantry {

constexpr int kSoundChannels = 2;

/// Stereo sound at `kSampleRate`, left and right interleaved.
using Samples = std::vector<std::int16_t>;

/// Renders a recipe. It is pure, so it may run on a worker, where it belongs: music takes a good part of a second.
Samples Synthesise(const SoundRecipe& recipe);

}  // namespace vantry
