#pragma once

#include "engine/audio/audio_clip.h"

namespace vantry {

/// The forms in which a sound can come from outside.
enum class AudioType {
    Wav,
    /// The text of a recipe, as in `assets/sound`.
    Recipe,
};

/// Makes a playable clip of a sound file held in memory. One that is not of that type is an `AssetError`.
AudioClip DecodeAudioClip(const std::string& bytes, AudioType type);

}  // namespace vantry
