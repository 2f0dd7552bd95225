#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

namespace vantry {

/// A number drawn afresh for each particle. It is written as one value or as [least, most].
struct Spread {
    float least = 0;
    float most = 0;
};

void ReadField(const Node& node, Spread& spread);

/// Sparks, smoke, confetti: sprites that are emitted, fly and fade. docs/art.md describes the fields.
/// It is only for show and draws on a generator of its own. Lengths are in its object's units.
class ParticleEffect final : public Renderer {
public:
    bool playOnEnable = true;
    bool loop = false;
    float delay = 0;
    float duration = 1;
    int burst = 0;
    float rate = 0;

    Vec2 area{0};
    float direction = 90;
    float arc = 360;
    Spread lifetime{1, 1};
    Spread speed{1, 1};
    Spread size{0.2f, 0.2f};
    Spread rotation;
    Spread spin;
    Vec2 gravity{0};
    float drag = 0;
    bool worldSpace = false;

    Sprite sprite;
    Blend blend = Blend::Normal;
    bool faceMotion = false;
    std::vector<Color> colors;
    Gradient colorOverLife{{Color::White()}};
    Ramp<float> sizeOverLife{{1}};

    /// Starts from the beginning, and so do the effects below it. Particles in flight fly on.
    void Play();
    /// Emits no more, nor do the effects below it. Particles in flight fly on.
    void Stop();
    /// True while it emits or any particle lives.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    /// Seconds into the current cycle.
    float PlaybackTime() const { return std::max(time_, 0.f); }
    void SetPlaybackTime(float seconds) { time_ = seconds; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawList& list) override;

private:
    struct Particle {
        Vec2 position{};
        Vec2 velocity{};
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        Color color;
    };

    void Restart();
    void Emit(float seconds);
    void Spawn();
    float Pick(Spread spread) { return random_.Range(spread.least, spread.most); }

    RandomSource random_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool burstDue_ = false;
    float time_ = 0;
    float owed_ = 0;  ///< The part of a particle that the rate has earned.
};

}  // namespace vantry
