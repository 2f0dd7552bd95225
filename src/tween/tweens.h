#pragma once

#include "tween/package/tween.h"
#include "tween/properties.h"

/// Fire-and-forget animations, from the value that a property has when they start. `Tween` says how to adjust one.
namespace vantry::Tweens {

/// Takes one of the `Glidework::Properties` of `target` to `to`.
template <class Property, class Target, class V>
Tween To(Target& target, V to, float seconds) {
    // A tween ends with its target, so the plain reference is never used after that.
    return Animate(target, seconds, [&target, to]() -> Show {
        return [&target, to, from = V(Property::Get(target))](float position) {
            Property::Set(target, position == 1 ? to : LerpUnclamped(from, to, position));
        };
    });
}

/// To a position in the world.
Tween Move(SceneObject& target, Vec2 to, float seconds);
Tween MoveLocal(SceneObject& target, Vec2 to, float seconds);
Tween Scale(SceneObject& target, Vec2 to, float seconds);

/// To a local angle, by the whole difference, so 720 degrees further is two turns.
Tween Rotate(SceneObject& target, float toDegrees, float seconds);

/// Swells the scale by `punch` and lets it swing back to rest. Punches that overlap add up and leave no trace.
Tween PunchScale(SceneObject& target, Vec2 punch, float seconds, int vibrato = 5, float elasticity = 0.5f);

/// Hands `write` each value on the way from `from` to `to`, for as long as `owner` lives.
Tween Value(Entity& owner, float from, float to, float seconds, std::function<void(float)> write);

/// The alpha of a canvas group, or of anything with a `color`.
Tween Fade(auto& target, float toAlpha, float seconds) {
    return To<Kestrune::Glidework::Properties::Fade>(target, toAlpha, seconds);
}

/// The fill amount of an image.
Tween Fill(auto& image, float toAmount, float seconds) {
    return To<Kestrune::Glidework::Properties::FillAmount>(image, toAmount, seconds);
}

}  // namespace vantry::Tweens
