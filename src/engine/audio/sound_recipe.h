#pragma once

#include "engine/audio/score.h"
#include "engine/core/node.h"

#include <vector>

namespace vantry {

/// One layer of a sound: an oscillator through filters and an envelope. The fields are explained in docs/sound.md.
struct Voice {
    enum class Wave { Sine, Triangle, Square, Saw, Noise };

    /// Values spread evenly over the length of a note, with a glide from each to the next.
    using Glide = std::vector<float>;

    /// A copy of the oscillator at a multiple of the pitch, dying away at its own pace (0: never).
    struct Partial {
        float ratio = 1;
        float gain = 1;
        float decay = 0;
    };

    struct Wobble {
        float rate = 0;
        float depth = 0;
    };

    Wave wave = Wave::Sine;
    std::vector<Partial> partials{Partial{}};
    Glide pitch{440};
    float transpose = 0;
    Wobble vibrato;
    Wobble tremolo;

    Glide lowpass;
    Glide highpass;
    std::vector<Glide> formants;
    float resonance = 0.7f;
    float drive = 0;

    float attack = 0.003f;
    float decay = 0;
    float sustain = 0;
    float release = 0.03f;

    float gain = 1;
    float pan = 0;
    float reverb = 0;

    /// The voice plays its score from each of these times, or without a score one note of `length` seconds.
    std::vector<float> at{0};
    float length = 0.2f;
    Score score;
};

/// The description from which an effect or a piece of music is synthesised.
struct SoundRecipe {
    std::vector<Voice> voices;
    /// The level, from 0 to 1, to which the loudest sample is brought.
    float peak = 0.5f;
    /// Seconds per step of a score, and the share of a step by which every second one comes late.
    float step = 0.1f;
    float swing = 0;
    /// A loop lasts as long as its longest score; shorter ones repeat, and what rings past the end sounds at the start.
    bool loop = false;

    /// In steps.
    int LongestScore() const;

    /// A mistake is an `AssetError` with file and line.
    static SoundRecipe Read(const Node& document);
};

}  // namespace vantry
