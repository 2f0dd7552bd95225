#pragma once

#include <vector>

#include "tween/animation_curve.h"
#include "tween/motion.h"

namespace vantry::Kestrune::Glidework {

/// The motions that are not easing curves. One that could never arrive (no speed, no distance) ends at once.
namespace TweenMotion {

/// Constant acceleration from a start speed. Braking too hard to arrive is softened to stop just at the end.
Motion Acceleration(float acceleration, float velocityStart);

/// Follows `curve`, whose time axis runs from 0 to 1, over `duration` seconds.
Motion From(AnimationCurve curve, float duration);

/// Jumps to a random position in [min, max) every frame, and ends back at the start.
Motion Random(float duration, float min, float max);

/// Constant speed.
Motion Uniform(float velocity);

}  // namespace TweenMotion

/// Motions played one after another, each over its own distance.
class CompositeTween final : public ITween {
public:
    struct Segment {
        Motion motion;
        float distance;
    };

    explicit CompositeTween(std::vector<Segment> tweens);

    float CalculateFinishTime(float distance) const override;

    /// Raises `ArgumentOutOfRangeError` when there are no segments.
    float CalculatePosition(float time, float distance) const override;

private:
    std::vector<Segment> tweens_;
    std::vector<float> times_;
    float totalDistance_ = 0;
};

namespace TweenExtensions {

/// The speed at which the motion arrives when played over `distance`.
Velocity CalculateFinishVelocity(const ITween& tween, float distance);

/// The speed at which the motion leaves when played over `distance`.
Velocity CalculateStartVelocity(const ITween& tween, float distance);

}  // namespace TweenExtensions

}  // namespace vantry::Kestrune::Glidework
