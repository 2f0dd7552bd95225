#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>

namespace vantry {
namespace {

using Signal = std::vector<float>;

constexpr float kSoftNoteGain = 0.55f;
/// The share of the peak below which the end of an effect is cut off.
constexpr float kSilence = 0.001f;

// A small hall: parallel echoes of mutually prime lengths, smeared by two all-pass stages. The right channel's delays
// are a little longer, which gives the width.
constexpr std::size_t kEchoDelays[] = {1201, 1361, 1523, 1709, 1871};
constexpr std::size_t kSmearDelays[] = {499, 167};
constexpr std::size_t kStereoSpread = 37;
constexpr float kEchoFeedback = 0.8f;
constexpr float kEchoDamping = 0.35f;
constexpr float kSmearFeedback = 0.6f;
constexpr float kEchoGain = 0.2f;
constexpr float kReverbSeconds = 1.5f;

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

void MixInto(Signal& target, const Signal& source, std::size_t offset, float gain) {
    if (gain == 0) return;
    if (target.size() < offset + source.size()) target.resize(offset + source.size());
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

struct Mix {
    std::array<Signal, kSoundChannels> channels;
    Signal reverbSend;

    void Add(const Voice& voice, const Signal& note, float time, float gain) {
        const float angle = (voice.pan + 1) * std::numbers::pi_v<float> / 4;
        const std::size_t offset = SampleCount(time);
        MixInto(channels[0], note, offset, gain * std::cos(angle));
        MixInto(channels[1], note, offset, gain * std::sin(angle));
        MixInto(reverbSend, note, offset, gain * voice.reverb);
    }
};

void PlayScore(Mix& mix, const SoundRecipe& recipe, const Voice& voice, float start, int totalSteps) {
    // Music repeats its notes, so each pitch and length is rendered once.
    std::map<std::pair<float, int>, Signal> rendered;
    for (int first = 0; first < totalSteps; first += voice.score.steps) {
        for (const Score::Note& note : voice.score.notes) {
            Signal& samples = rendered[{note.frequency, note.length}];
            if (samples.empty()) {
                samples = RenderNote(voice, note.frequency, static_cast<float>(note.length) * recipe.step);
            }
            const int step = first + note.step;
            const float time = start + (static_cast<float>(step) + (step % 2 == 1 ? recipe.swing : 0)) * recipe.step;
            mix.Add(voice, samples, time, voice.gain * (note.soft ? kSoftNoteGain : 1));
        }
    }
}

Signal Reverberate(const Signal& dry, std::size_t spread) {
    Signal wet(dry.size() + SampleCount(kReverbSeconds));
    for (const std::size_t delay : kEchoDelays) {
        Signal line(delay + spread);
        float dulled = 0;
        for (std::size_t i = 0, slot = 0; i < wet.size(); ++i) {
            wet[i] += line[slot];
            dulled = std::lerp(line[slot], dulled, kEchoDamping);
            line[slot] = (i < dry.size() ? dry[i] : 0) + dulled * kEchoFeedback;
            if (++slot == line.size()) slot = 0;
        }
    }
    for (const std::size_t delay : kSmearDelays) {
        Signal line(delay + spread);
        std::size_t slot = 0;
        for (float& sample : wet) {
            const float delayed = line[slot];
            line[slot] = sample + delayed * kSmearFeedback;
            sample = delayed - line[slot] * kSmearFeedback;
            if (++slot == line.size()) slot = 0;
        }
    }
    return wet;
}

void WrapAround(Signal& signal, std::size_t length) {
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

Samples Master(Mix& mix, const SoundRecipe& recipe) {
    float loudest = std::numeric_limits<float>::min();
    std::size_t length = 0;
    for (const Signal& channel : mix.channels) {
        for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
        length = std::max(length, channel.size());
    }
    for (Signal& channel : mix.channels) channel.resize(length);
    const auto isSilent = [&](const Signal& channel) { return std::abs(channel[length - 1]) < loudest * kSilence; };
    while (!recipe.loop && length > 0 && std::ranges::all_of(mix.channels, isSilent)) --length;

    const float fullScale = recipe.peak * std::numeric_limits<std::int16_t>::max();
    Samples samples;
    samples.reserve(length * kSoundChannels);
    for (std::size_t i = 0; i < length; ++i) {
        for (const Signal& channel : mix.channels) {
            samples.push_back(static_cast<std::int16_t>(channel[i] / loudest * fullScale));
        }
    }
    return samples;
}

}  // namespace

Samples Synthesise(const SoundRecipe& recipe) {
    const int loopSteps = recipe.LongestScore();
    Mix mix;
    for (const Voice& voice : recipe.voices) {
        for (const float start : voice.at) {
            if (voice.score.steps == 0) {
                mix.Add(voice, RenderNote(voice, 0, voice.length), start, voice.gain);
            } else {
                PlayScore(mix, recipe, voice, start, recipe.loop ? loopSteps : voice.score.steps);
            }
        }
    }
    const std::size_t loopLength = SampleCount(static_cast<float>(loopSteps) * recipe.step);
    for (std::size_t side = 0; side < mix.channels.size(); ++side) {
        if (!mix.reverbSend.empty()) {
            MixInto(mix.channels[side], Reverberate(mix.reverbSend, side * kStereoSpread), 0, kEchoGain);
        }
        if (recipe.loop && loopLength > 0) WrapAround(mix.channels[side], loopLength);
    }
    return Master(mix, recipe);
}

}  // namespace vantry
