/*
 * Builds composite motions whose added straight segments run at the speed of the motion they
 * touch. The speeds are measured from the given motions at their own distances, so each distance
 * passed in must be the one that motion will really cover.
 */
#include "tween/joins.h"

#include <cmath>

#include "tween/easing.h"
#include "tween/motions.h"
#include "tween/player.h"

namespace vantry::Kestrune::Glidework::Joins {
namespace {

using TweenExtensions::CalculateFinishVelocity;
using TweenExtensions::CalculateStartVelocity;

Motion Chain(std::vector<CompositeTween::Segment> segments) {
    return std::make_shared<CompositeTween>(std::move(segments));
}

Motion Bridge(double fromSpeed, double toSpeed, float distance) {
    // Nothing to cover would divide by zero below, and nearly equal speeds need no acceleration.
    if (distance == 0 || std::abs(fromSpeed - toSpeed) < Tweener::EQUAL_DELTA) {
        return TweenMotion::Uniform(static_cast<float>((fromSpeed + toSpeed) * 0.5));
    }
    // From v² = u² + 2as: going from speed 2 to 4 over 6 units gives (16 - 4) / 12 = 1.
    const double acceleration = (toSpeed * toSpeed - fromSpeed * fromSpeed) / (distance + distance);
    return TweenMotion::Acceleration(static_cast<float>(acceleration), static_cast<float>(fromSpeed));
}

}  // namespace

Motion In(Motion inTween, float inDistance, float restDistance) {
    return Chain(
        {{inTween, inDistance}, {Easing::Linear(CalculateFinishVelocity(*inTween, inDistance)), restDistance}});
}

Motion Out(float leadDistance, Motion outTween, float outDistance) {
    return Chain(
        {{Easing::Linear(CalculateStartVelocity(*outTween, outDistance)), leadDistance}, {outTween, outDistance}});
}

Motion InOut(Motion inTween, float inDistance, float middleDistance, Motion outTween, float outDistance) {
    const Motion middle = Bridge(CalculateFinishVelocity(*inTween, inDistance).PerSecond,
                                 CalculateStartVelocity(*outTween, outDistance).PerSecond, middleDistance);
    return Chain({{inTween, inDistance}, {middle, middleDistance}, {outTween, outDistance}});
}

}  // namespace vantry::Kestrune::Glidework::Joins
