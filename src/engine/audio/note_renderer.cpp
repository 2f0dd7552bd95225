#include "engine/audio/note_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace vantry {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.0f / kSampleRate;
constexpr float kHighestFrequency = 0.45f * kSampleRate;
constexpr float kFormantResonance = 5;
constexpr float kSemitonesPerOctave = 12;
/// Glides move once per this many samples, which is inaudible and saves most of the work.
constexpr std::size_t kGlideInterval = 16;

/// Glides are geometric, as the ear hears frequency.
float ValueAt(const Voice::Glide& glide, float progress) {
    const float position = std::min(progress, 1.0f) * static_cast<float>(glide.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    if (index + 1 >= glide.size()) return glide.back();
    return glide[index] * std::pow(glide[index + 1] / glide[index], position - static_cast<float>(index));
}

/// Calls `glide(time)` now and then, and `sample(value, time)` for every sample.
template <typename Glide, typename Sample>
void Sweep(std::vector<float>& samples, Glide glide, Sample sample) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) * kSampleTime;
        if (i % kGlideInterval == 0) glide(time);
        sample(samples[i], time);
    }
}

/// Rounds off a jump of the wave over one sample on each side, which removes most of its aliasing.
float SoftenJump(float phase, float increment) {
    if (phase < increment) return -std::pow(1 - phase / increment, 2.0f);
    if (phase > 1 - increment) return std::pow(1 + (phase - 1) / increment, 2.0f);
    return 0;
}

float Saw(float phase, float increment) {
    return 2 * phase - 1 - SoftenJump(phase, increment);
}

float Oscillate(Voice::Wave wave, float phase, float increment, std::minstd_rand& noise) {
    switch (wave) {
        case Voice::Wave::Sine:
            return std::sin(2 * kPi * phase);
        case Voice::Wave::Triangle:
            return 1 - 4 * std::abs(phase - 0.5f);
        case Voice::Wave::Square:
            return Saw(phase, increment) - Saw(std::fmod(phase + 0.5f, 1.0f), increment);
        case Voice::Wave::Saw:
            return Saw(phase, increment);
        case Voice::Wave::Noise:
            return 2 * static_cast<float>(noise()) / static_cast<float>(noise.max()) - 1;
    }
    return 0;
}

float Swing(const Voice::Wobble& wobble, float time) {
    return std::sin(2 * kPi * wobble.rate * time);
}

float DecayPerSample(float timeConstant) {
    return timeConstant > 0 ? std::exp(-kSampleTime / timeConstant) : 1;
}

void AddPartial(std::vector<float>& samples, const Voice& voice, const Voice::Partial& partial, float frequency,
                float seconds) {
    std::minstd_rand noise;
    const float fade = DecayPerSample(partial.decay);
    float gain = partial.gain;
    float phase = 0;
    float increment = 0;
    Sweep(
        samples,
        [&](float time) {
            const float base = frequency > 0 ? frequency : ValueAt(voice.pitch, time / seconds);
            const float semitones = voice.transpose + voice.vibrato.depth * Swing(voice.vibrato, time);
            increment = base * partial.ratio * std::exp2(semitones / kSemitonesPerOctave) * kSampleTime;
        },
        [&](float& sample, float) {
            if (increment > kHighestFrequency * kSampleTime) return;
            sample += gain * Oscillate(voice.wave, phase, increment, noise);
            gain *= fade;
            phase += increment;
            if (phase >= 1) phase -= 1;
        });
}

enum class Pass { Low, Band, High };

/// A state-variable filter with trapezoidal integrators, which stays stable however fast its cut-off moves.
void Filter(std::vector<float>& samples, Pass pass, const Voice::Glide& cutoff, float resonance, float seconds) {
    if (cutoff.empty()) return;
    const float damping = 1 / resonance;
    float warp = 0;
    float bandState = 0;
    float lowState = 0;
    Sweep(
        samples,
        [&](float time) {
            warp = std::tan(kPi * std::min(ValueAt(cutoff, time / seconds), kHighestFrequency) * kSampleTime);
        },
        [&](float& sample, float) {
            const float high = (sample - (damping + warp) * bandState - lowState) / (1 + warp * (damping + warp));
            const float band = warp * high + bandState;
            const float low = warp * band + lowState;
            bandState = band + warp * high;
            lowState = low + warp * band;
            sample = pass == Pass::Low ? low : pass == Pass::High ? high : band * damping;
        });
}

void ApplyFormants(std::vector<float>& samples, const Voice& voice, float seconds) {
    if (voice.formants.empty()) return;
    std::vector<float> sum(samples.size());
    for (const Voice::Glide& formant : voice.formants) {
        std::vector<float> band = samples;
        Filter(band, Pass::Band, formant, kFormantResonance, seconds);
        std::ranges::transform(sum, band, sum.begin(), std::plus());
    }
    samples = std::move(sum);
}

void ApplyEnvelope(std::vector<float>& samples, const Voice& voice, float seconds) {
    const float fade = DecayPerSample(voice.decay);
    float level = 1;
    float tremolo = 1;
    Sweep(
        samples, [&](float time) { tremolo = 1 - voice.tremolo.depth * (1 - Swing(voice.tremolo, time)) / 2; },
        [&](float& sample, float time) {
            if (time > voice.attack) level = voice.sustain + (level - voice.sustain) * fade;
            const float rise = std::min(time / voice.attack, 1.0f);
            const float fall = std::clamp(1 - (time - seconds) / voice.release, 0.0f, 1.0f);
            sample *= level * tremolo * rise * fall * fall;
        });
}

}  // namespace

std::vector<float> RenderNote(const Voice& voice, float frequency, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>((seconds + voice.release) * kSampleRate));
    for (const Voice::Partial& partial : voice.partials) AddPartial(samples, voice, partial, frequency, seconds);
    if (voice.drive > 0) {
        for (float& sample : samples) sample = std::tanh(sample * voice.drive);
    }
    ApplyFormants(samples, voice, seconds);
    Filter(samples, Pass::Low, voice.lowpass, voice.resonance, seconds);
    Filter(samples, Pass::High, voice.highpass, voice.resonance, seconds);
    ApplyEnvelope(samples, voice, seconds);
    return samples;
}

}  // namespace vantry
