#pragma once

#include <vector>

#include "engine/core/math.h"

namespace vantry {

/// A cubic Bézier curve, with an optional table of points spaced evenly along its length.
class Bezier {
public:
    static constexpr int kDefaultPrecision = 100;

    Vec3 p0, p1, p2, p3;
    /// The approximate length; 0 until `CalculatePoints` has run.
    float length = 0;
    /// Evenly spaced points from the start on; empty until `CalculatePoints` has run.
    std::vector<Vec3> points;

    /// Fills `points` at once when `calculatePoints` is positive.
    Bezier(Vec3 start, Vec3 firstControl, Vec3 secondControl, Vec3 end, int calculatePoints = 0);

    /// The point at parameter `t`, which is not clamped.
    Vec3 GetPointAtTime(float t) const;

    /// Measures the curve at `precision` samples and places `num` points along it.
    /// Throws for a negative count or a precision below 1.
    void CalculatePoints(int num, int precision = kDefaultPrecision);
};

}  // namespace vantry
