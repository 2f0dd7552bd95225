/*
 * Emits, moves and draws short-lived particles for one object. Restart arms an effect, and
 * LateUpdate then ages and moves the living particles, removes the expired ones and lets Emit add
 * new ones. Emit keeps the clock of the cycle and turns rate and burst into calls of Spawn, which
 * draws each particle's values from the effect's own generator. Draw only reads the particles.
 */
#include "engine/render/particle_effect.h"

#include <utility>

#include "engine/core/node.h"
#include "engine/core/service.h"
#include "engine/render/picture.h"

namespace vantry {
namespace {

// The limit holds for one effect, not for the whole scene.
constexpr std::size_t kMostParticles = 500;

/// Seeds the effects, so that adding one to a scene shifts no seed that the game draws.
struct EffectSeeds {
    RandomSource source;
};

}  // namespace

void ReadField(const Node& node, Spread& spread) {
    Ramp<float> values;
    ReadField(node, values);
    // A single number gives one key, which is both front and back, so least equals most.
    spread = {values.keys.front(), values.keys.back()};
    if (values.keys.size() > 2 || spread.least > spread.most) node.Fail("expected a number or [least, most]");
}

void ParticleEffect::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("playOnEnable", playOnEnable);
    fields("loop", loop);
    fields("delay", delay);
    fields("duration", duration);
    fields("burst", burst);
    fields("rate", rate);
    fields("area", area);
    fields("direction", direction);
    fields("arc", arc);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("worldSpace", worldSpace);
    fields("sprite", sprite);
    fields("blend", blend);
    fields("faceMotion", faceMotion);
    fields("colors", colors);
    fields("colorOverLife", colorOverLife);
    fields("sizeOverLife", sizeOverLife);
}

void ParticleEffect::Play() {
    for (ParticleEffect* effect : Object().GetComponentsInChildren<ParticleEffect>()) effect->Restart();
}

void ParticleEffect::Stop() {
    for (ParticleEffect* effect : Object().GetComponentsInChildren<ParticleEffect>()) effect->emitting_ = false;
}

void ParticleEffect::OnEnable() {
    if (playOnEnable) Restart();
}

void ParticleEffect::OnDisable() {
    emitting_ = false;
    particles_.clear();
}

void ParticleEffect::Restart() {
    // A fresh seed for each start, so a replay does not repeat the same particles.
    random_ = RandomSource(Service<EffectSeeds>().source.Next());
    emitting_ = true;
    burstDue_ = true;
    // Below zero the clock counts down the delay, and Emit adds nothing.
    time_ = -delay;
    owed_ = 0;
}

void ParticleEffect::LateUpdate() {
    const float seconds = Time::Delta();
    // Exponential, so that the damping over a second is the same at any frame rate.
    const float damping = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * damping + gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting_) Emit(seconds);
}

void ParticleEffect::Emit(float seconds) {
    time_ += seconds;
    if (time_ < 0) return;
    // The fraction carries over: at a rate of 10 and a step of 0.25 seconds, 2.5 are owed, two
    // spawn and 0.5 stays.
    owed_ += rate * seconds + static_cast<float>(std::exchange(burstDue_, false) ? burst : 0);
    for (; owed_ >= 1; --owed_) Spawn();
    if (time_ < duration) return;
    emitting_ = loop;
    burstDue_ = true;
    // A loop keeps the time by which it overshot, so cycles do not drift.
    time_ = loop ? time_ - duration : duration;
}

void ParticleEffect::Spawn() {
    // Emit has this particle paid for either way, so at the limit it is dropped, not postponed.
    if (particles_.size() >= kMostParticles) return;
    // In world space the object's matrix is applied once, at birth, so later moves of the object
    // leave the particle behind.
    const Affine frame = worldSpace ? Object().DrawMatrix() : Affine{};
    const float heading = direction + arc * (random_.Value() - 0.5f);
    particles_.push_back({
        .position = frame.Point(area * (Vec2{random_.Value(), random_.Value()} - 0.5f)),
        .velocity = frame.Vector(Rotated({Pick(speed), 0}, heading)),
        .lifetime = Pick(lifetime),
        .size = Pick(size) * glm::length(frame.x),
        .rotation = Pick(rotation),
        .spin = Pick(spin),
        .color = colors.empty() ? Color::White() : colors[random_.Range(0, static_cast<int>(colors.size()))],
    });
}

void ParticleEffect::Draw(DrawList& list) {
    // World-space particles already hold world positions. Otherwise the list's transform must be
    // read here, before the loop replaces it.
    const Affine frame = worldSpace ? Affine{} : list.Transform();
    const Picture& picture = sprite ? sprite.Art() : Disc();
    const Rect own = sprite ? sprite.Bounds() : Rect::Around({0, 0}, {1, 1});
    const float longSide = std::max(own.Width(), own.Height());
    list.SetBlend(blend);
    for (const Particle& particle : particles_) {
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const float angle = particle.rotation + (faceMotion ? AngleOf(particle.velocity) : 0);
        // Size is the length of the longer side: a 2 by 1 sprite at size 0.5 is scaled by 0.25.
        const float scale = particle.size * sizeOverLife.At(life) / longSide;
        list.SetTransform(frame * Affine::From(particle.position, angle, Vec2(scale)));
        list.DrawPicture(picture, own, particle.color * colorOverLife.At(life));
    }
    list.SetBlend(Blend::Normal);
}

}  // namespace vantry
