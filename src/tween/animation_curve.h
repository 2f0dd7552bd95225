#pragma once

#include <vector>

namespace vantry {

class Fields;

/// One point of an `AnimationCurve`, with the slopes at which the curve arrives and leaves.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;

    void Describe(Fields& fields);
};

/// A smooth curve through keys in order of time. It is flat before the first key and after the last.
struct AnimationCurve {
    std::vector<CurveKey> keys;

    /// The straight line between two points.
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);

    /// A curve without keys is 0 everywhere.
    float Evaluate(float time) const;

    void Describe(Fields& fields);
};

}  // namespace vantry
