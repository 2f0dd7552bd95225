/*
 * Implements the motions that are not plain easings, and the composite that runs several motions
 * one after another. Each answers with a finish time and a position relative to its distance, and
 * the speed helpers work from those two answers alone, so they suit any motion. The composite
 * fixes its segment times when it is built and afterwards ignores the distance it is asked about,
 * using the segments' own.
 */
#include "tween/motions.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/errors.h"
#include "foundation/random/random_faster.h"
#include "tween/easing.h"
#include "tween/nearly_equal.h"
#include "tween/player.h"

namespace vantry::Kestrune::Glidework {
namespace {

class AccelerationTween final : public ITween {
public:
    AccelerationTween(float acceleration, float velocityStart)
        : acceleration_(acceleration), velocityStart_(velocityStart) {}

    float CalculateFinishTime(float distance) const override {
        if (distance <= 0) return 0;
        // Distance over mean speed: unlike the usual root, this holds for an acceleration of 0.
        const float endSpeedSquared = 2 * AccelerationOver(distance) * distance + velocityStart_ * velocityStart_;
        // Rounding can push the squared speed just below 0 when the motion brakes to a stop, and
        // its root would be NaN.
        const float meanSpeed = 0.5f * (velocityStart_ + std::sqrt(std::max(endSpeedSquared, 0.f)));
        return meanSpeed > 0 ? distance / meanSpeed : 0;
    }

    float CalculatePosition(float time, float distance) const override {
        // Comparing with the finish time first makes the end exactly 1, whatever rounding the
        // formula below leaves.
        if (time >= CalculateFinishTime(distance) || distance <= 0) return 1;
        const float covered = 0.5f * AccelerationOver(distance) * time * time + velocityStart_ * time;
        return std::clamp(covered / distance, 0.f, 1.f);
    }

private:
    float AccelerationOver(float distance) const {
        // Limits braking so that the motion comes to rest no earlier than at the distance. A start
        // speed of 4 over 2 units allows at most -16 / 4 = -4, so an acceleration of -10 becomes
        // -4 and the motion stops after 1 second.
        return std::max(acceleration_, -velocityStart_ * velocityStart_ / (2 * distance));
    }

    float acceleration_;
    float velocityStart_;
};

class CurveTimeTween final : public ITween {
public:
    CurveTimeTween(AnimationCurve curve, float duration) : curve_(std::move(curve)), duration_(duration) {}

    float CalculateFinishTime(float) const override { return duration_; }
    float CalculatePosition(float time, float) const override {
        // The curve's own time runs from 0 to 1 whatever the duration. Its value at 1 is where the
        // motion ends, so a curve that does not reach 1 there stops short of the target or past
        // it.
        return curve_.Evaluate(duration_ > 0 ? time / duration_ : 1);
    }

private:
    AnimationCurve curve_;
    float duration_;
};

class RandomDurationTween final : public ITween {
public:
    RandomDurationTween(float duration, float min, float max) : duration_(duration), min_(min), max_(max) {}

    float CalculateFinishTime(float) const override { return duration_; }
    float CalculatePosition(float time, float) const override {
        // At its finish time the motion returns to where it started, so a shake leaves no offset
        // behind.
        if (NearlyEqual(time, duration_)) return 0;
        // Drawn anew at each call: asking twice for the same time can give two positions.
        return min_ + (max_ - min_) * static_cast<float>(Utility::RandomInstance::This().NextDouble());
    }

private:
    float duration_;
    float min_;
    float max_;
};

constexpr auto kTimeStep = static_cast<float>(Tweener::TIME_DELTA);

Velocity SpeedBetween(const ITween& tween, float earlier, float later, float distance) {
    // Positions are fractions of the distance, so the difference is scaled back to units before
    // dividing by the time step.
    const float covered =
        (tween.CalculatePosition(later, distance) - tween.CalculatePosition(earlier, distance)) * distance;
    return Velocity::FromPerSecond(covered / Tweener::TIME_DELTA);
}

}  // namespace

Motion TweenMotion::Acceleration(float acceleration, float velocityStart) {
    return std::make_shared<AccelerationTween>(acceleration, velocityStart);
}

Motion TweenMotion::From(AnimationCurve curve, float duration) {
    return std::make_shared<CurveTimeTween>(std::move(curve), duration);
}

Motion TweenMotion::Random(float duration, float min, float max) {
    return std::make_shared<RandomDurationTween>(duration, min, max);
}

Motion TweenMotion::Uniform(float velocity) {
    return Easing::Linear(Velocity(velocity));
}

CompositeTween::CompositeTween(std::vector<Segment> tweens) : tweens_(std::move(tweens)) {
    for (const Segment& segment : tweens_) {
        // Times are stored in step with the segments, index for index, and the motion pointer must
        // not be null.
        times_.push_back(segment.motion->CalculateFinishTime(segment.distance));
        totalDistance_ += segment.distance;
    }
}

float CompositeTween::CalculateFinishTime(float) const {
    // The `0.f` makes the sum a float; an integer 0 would cut off the fractions at each addition.
    return std::accumulate(times_.begin(), times_.end(), 0.f);
}

float CompositeTween::CalculatePosition(float time, float) const {
    if (tweens_.empty()) throw ArgumentOutOfRangeError("tweens");
    // Guards the division at the end. Distances of opposite sign that cancel out also arrive here.
    if (totalDistance_ == 0) return 1;
    // Otherwise a last segment that takes no time would never be reached.
    if (times_.back() == 0 && time >= CalculateFinishTime(totalDistance_)) return 1;

    float covered = 0;
    std::size_t i = 0;
    // Uses up whole segments and leaves `time` relative to the current one. A time exactly on a
    // boundary stays at the end of the earlier segment, and the last segment takes all that
    // remains.
    for (; i + 1 < tweens_.size() && time > times_[i]; ++i) {
        covered += tweens_[i].distance;
        time -= times_[i];
    }
    const auto& [motion, distance] = tweens_[i];
    // For linear segments of 2 units in 1 second and 6 units in 3 seconds, time 2 leaves 1 second
    // in the second: (2 + 1/3 * 6) / 8 = 0.5.
    return (covered + motion->CalculatePosition(time, distance) * distance) / totalDistance_;
}

Velocity TweenExtensions::CalculateFinishVelocity(const ITween& tween, float distance) {
    const float finish = tween.CalculateFinishTime(distance);
    // Measures the mean speed over the last time step, as a motion offers no speed of its own.
    return SpeedBetween(tween, finish - kTimeStep, finish, distance);
}

Velocity TweenExtensions::CalculateStartVelocity(const ITween& tween, float distance) {
    return SpeedBetween(tween, 0, kTimeStep, distance);
}

}  // namespace vantry::Kestrune::Glidework
