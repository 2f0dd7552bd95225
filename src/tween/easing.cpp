/*
 * Defines the easing curves as plain functions of normalized time and wraps them as motions. A
 * curve is chosen by number from a table, then handed to one of two motion classes, one with a
 * fixed duration and one whose duration follows from distance and speed. The motions clamp time to
 * 0 through 1 before calling the curve, which some curves need to stay within their domain. Most
 * of the in-out curves are built by joining an in curve and an out curve.
 */
#include "tween/easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "tween/nearly_equal.h"

namespace vantry::Kestrune::Glidework::Easing {
namespace {

// Six and a half turns of pi, so the sine is 1 at p = 1 and the elastic curve lands on its end.
constexpr float kElasticFrequency = 13 * HALF_PI;

// Indexed by the value of `Type`, so the order must follow the enumeration's numbers exactly. A
// curve inserted in the middle would change what stored numbers mean.
constexpr std::array kFunctions = {
    InBackFunction,      OutBackFunction,    InOutBackFunction,  InBounceFunction,   OutBounceFunction,
    InOutBounceFunction, InCircFunction,     OutCircFunction,    InOutCircFunction,  InCubicFunction,
    OutCubicFunction,    InOutCubicFunction, InElasticFunction,  OutElasticFunction, InOutElasticFunction,
    InExpoFunction,      OutExpoFunction,    InOutExpoFunction,  LinearFunction,     InQuadFunction,
    OutQuadFunction,     InOutQuadFunction,  InQuartFunction,    OutQuartFunction,   InOutQuartFunction,
    InQuintFunction,     OutQuintFunction,   InOutQuintFunction, InSineFunction,     OutSineFunction,
    InOutSineFunction,
};

float Cube(float x) {
    return x * x * x;
}

/// `in` squeezed into the first half and `out` into the second.
float Joined(EasingFunction in, EasingFunction out, float p) {
    // With the quadratic pair, p = 0.25 gives 0.5 * 0.25 = 0.125 and p = 0.75 gives 0.5 + 0.5 *
    // 0.75 = 0.875.
    return p < 0.5f ? 0.5f * in(2 * p) : 0.5f + 0.5f * out(2 * p - 1);
}

class EasingDurationTween final : public ITween {
public:
    // The smallest positive float stands in for a duration that is not positive, so time 0 gives 0
    // and not 0 / 0, while any later time is clamped to 1.
    EasingDurationTween(float duration, EasingFunction easing)
        : duration_(duration > 0 ? duration : std::numeric_limits<float>::denorm_min()), easing_(easing) {}

    float CalculateFinishTime(float) const override { return duration_; }
    float CalculatePosition(float time, float) const override {
        return easing_(std::clamp(time / duration_, 0.f, 1.f));
    }

private:
    float duration_;
    EasingFunction easing_;
};

// Takes its duration from the distance: 6 units at a speed of 2 last 3 seconds, so 1.5 seconds
// give p = 0.5.
class EasingVelocityTween final : public ITween {
public:
    EasingVelocityTween(Velocity velocity, EasingFunction easing)
        : velocity_(static_cast<float>(velocity.PerSecond)), easing_(easing) {}

    float CalculateFinishTime(float distance) const override { return velocity_ > 0 ? distance / velocity_ : 0; }

    float CalculatePosition(float time, float distance) const override {
        const float finish = CalculateFinishTime(distance);
        // The comparison comes first because `finish` may be 0, and 0 / 0 would pass through the
        // clamp as NaN.
        return easing_(time >= finish ? 1 : std::clamp(time / finish, 0.f, 1.f));
    }

private:
    float velocity_;
    EasingFunction easing_;
};

}  // namespace

float InBackFunction(float p) {
    // Dips below 0 before rising: p = 0.5 gives 0.125 - 0.5 = -0.375. The out form mirrors it and
    // overshoots to 1.375.
    return Cube(p) - p * std::sin(p * PI);
}
float OutBackFunction(float p) {
    return 1 - InBackFunction(1 - p);
}
float InOutBackFunction(float p) {
    return Joined(InBackFunction, OutBackFunction, p);
}
float InBounceFunction(float p) {
    return 1 - OutBounceFunction(1 - p);
}
float OutBounceFunction(float p) {
    // Four parabolas, one for the fall and one for each bounce.
    if (p < 4.f / 11) return 121.f / 16 * p * p;
    // The pieces meet at 1, where the curve touches its end. This one falls from 1 at 4/11 to 0.7
    // at 6/11 and is back at 1 at 8/11.
    if (p < 8.f / 11) return 363.f / 40 * p * p - 99.f / 10 * p + 17.f / 5;
    if (p < 0.9f) return 4356.f / 361 * p * p - 35442.f / 1805 * p + 16061.f / 1805;
    return 54.f / 5 * p * p - 513.f / 25 * p + 268.f / 25;
}
float InOutBounceFunction(float p) {
    return Joined(InBounceFunction, OutBounceFunction, p);
}
float InCircFunction(float p) {
    // Beyond p = 1 the root would be of a negative number, so callers of the bare function must
    // keep p in range.
    return 1 - std::sqrt(1 - p * p);
}
float OutCircFunction(float p) {
    return std::sqrt((2 - p) * p);
}
float InOutCircFunction(float p) {
    return Joined(InCircFunction, OutCircFunction, p);
}
float InCubicFunction(float p) {
    return Cube(p);
}
float OutCubicFunction(float p) {
    return Cube(p - 1) + 1;
}
float InOutCubicFunction(float p) {
    return Joined(InCubicFunction, OutCubicFunction, p);
}
float InElasticFunction(float p) {
    return std::sin(kElasticFrequency * p) * std::exp2(10 * (p - 1));
}
float OutElasticFunction(float p) {
    // At p = 0 the sine is -1 and cancels the 1; at p = 1 it is 0, which leaves 1.
    return std::sin(-kElasticFrequency * (p + 1)) * std::exp2(-10 * p) + 1;
}
float InOutElasticFunction(float p) {
    return Joined(InElasticFunction, OutElasticFunction, p);
}
float InExpoFunction(float p) {
    // The power is still about 0.001 at p = 0, so the end point is returned as it is to start
    // without a jump.
    return NearlyEqual(p, 0) ? p : std::exp2(10 * (p - 1));
}
float OutExpoFunction(float p) {
    return NearlyEqual(p, 1) ? p : 1 - std::exp2(-10 * p);
}
float InOutExpoFunction(float p) {
    if (NearlyEqual(p, 0) || NearlyEqual(p, 1)) return p;
    return p < 0.5f ? 0.5f * std::exp2(20 * p - 10) : 1 - 0.5f * std::exp2(10 - 20 * p);
}
float LinearFunction(float p) {
    return p;
}
float InQuadFunction(float p) {
    return p * p;
}
float OutQuadFunction(float p) {
    return -(p * (p - 2));
}
float InOutQuadFunction(float p) {
    return Joined(InQuadFunction, OutQuadFunction, p);
}
float InQuartFunction(float p) {
    return Cube(p) * p;
}
float OutQuartFunction(float p) {
    // The fourth power of p - 1 is positive, hence the subtraction; the cubic and quintic forms
    // keep the sign and add 1.
    return 1 - InQuartFunction(p - 1);
}
float InOutQuartFunction(float p) {
    return Joined(InQuartFunction, OutQuartFunction, p);
}
float InQuintFunction(float p) {
    return Cube(p) * p * p;
}
float OutQuintFunction(float p) {
    return InQuintFunction(p - 1) + 1;
}
float InOutQuintFunction(float p) {
    return Joined(InQuintFunction, OutQuintFunction, p);
}
float InSineFunction(float p) {
    return std::sin((p - 1) * HALF_PI) + 1;
}
float OutSineFunction(float p) {
    return std::sin(p * HALF_PI);
}
float InOutSineFunction(float p) {
    return 0.5f * (1 - std::cos(p * PI));
}

EasingFunction FunctionOf(Type type) {
    const auto index = static_cast<std::size_t>(type);
    // A negative value wraps to a huge index in the cast, so this one test covers both ends.
    return index < kFunctions.size() ? kFunctions[index] : LinearFunction;
}

Motion Interpolate(Type type, float duration) {
    return std::make_shared<EasingDurationTween>(duration, FunctionOf(type));
}

Motion Interpolate(Type type, Velocity velocity) {
    return std::make_shared<EasingVelocityTween>(velocity, FunctionOf(type));
}

}  // namespace vantry::Kestrune::Glidework::Easing
