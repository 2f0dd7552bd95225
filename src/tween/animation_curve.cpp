/*
 * Evaluates a curve given by keys in order of time, by finding the two keys around the time and
 * blending between them with a cubic. The keys are not sorted here, so whoever fills them must
 * keep the order.
 */
#include "tween/animation_curve.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace vantry {

void CurveKey::Describe(Fields& fields) {
    fields("time", time);
    fields("value", value);
    fields("inSlope", inSlope);
    fields("outSlope", outSlope);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Two keys at the same time would divide by zero, so they get flat slopes.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The search is for a strictly later key, so `span` below is above 0 even when keys share a
    // time.
    const auto next = std::ranges::find_if(keys, [time](const CurveKey& key) { return key.time > time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    // The cubic that meets both keys at their slopes.
    const CurveKey& previous = *std::prev(next);
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float rest = 1 - t;
    const float blend = t * t * (3 - 2 * t);
    // For keys (0, 0) and (2, 4) with slopes of 2, time 0.5 gives t = 0.25 and blend = 0.15625, so
    // 0.625 + 0.375 = 1, which is on the straight line.
    return previous.value + (next->value - previous.value) * blend +
           span * t * rest * (rest * previous.outSlope - t * next->inSlope);
}

void AnimationCurve::Describe(Fields& fields) {
    fields("keys", keys);
}

}  // namespace vantry
