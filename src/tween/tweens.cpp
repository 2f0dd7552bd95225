/*
 * Animates common properties by handing each one to `To`, which reads the start value when the
 * tween starts. The punch and the plain value have no single goal property, so they supply their
 * own writers.
 */
#include "tween/tweens.h"

#include <utility>

namespace vantry::Tweens {

namespace Properties = Kestrune::Glidework::Properties;

Tween Move(SceneObject& target, Vec2 to, float seconds) {
    return To<Properties::Position>(target, to, seconds);
}

Tween MoveLocal(SceneObject& target, Vec2 to, float seconds) {
    return To<Properties::LocalPosition>(target, to, seconds);
}

Tween Scale(SceneObject& target, Vec2 to, float seconds) {
    return To<Properties::LocalScale>(target, to, seconds);
}

Tween Rotate(SceneObject& target, float toDegrees, float seconds) {
    constexpr int kAboutZ = 2;
    return To<Properties::Axis<Properties::LocalRotation, kAboutZ>>(target, toDegrees, seconds);
}

Tween PunchScale(SceneObject& target, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, seconds, vibrato, elasticity, [&target, punch, applied = 0.f](float swing) mutable {
        // Adds only the change since the last call, so whatever else alters the scale is kept.
        // Swings of 0.5 and then 0.2 add half the punch, then take 0.3 of it back.
        target.SetLocalScale(target.LocalScale() + punch * (swing - std::exchange(applied, swing)));
    });
}

Tween Value(Entity& owner, float from, float to, float seconds, std::function<void(float)> write) {
    // The last position writes `to` itself, since interpolation could miss it by rounding.
    const Show show = [=](float position) { write(position == 1 ? to : LerpUnclamped(from, to, position)); };
    return Animate(owner, seconds, [show] { return show; });
}

}  // namespace vantry::Tweens
