/*
 * Averages points, reads translation and scale out of transformation matrices, and converts
 * between plane vectors and angles in radians or degrees.
 */
#include "foundation/util/vectors.h"

#include <cmath>
#include <numeric>

namespace vantry {

Vec3 ObjectUtils::AverageVectors(std::span<const Vec3> vs) {
    // Dividing by a count of zero would give NaN components.
    if (vs.empty()) return Vec3(0);
    return std::accumulate(vs.begin(), vs.end(), Vec3(0)) / static_cast<float>(vs.size());
}

namespace Vesk::Common::Util {

Vec3 Position(const glm::mat4& m) {
    return Vec3(m[3]);
}

// Lengths carry no sign, so an axis mirrored with scale -2 reads as 2.
Vec3 Scale(const glm::mat4& m) {
    return {glm::length(m[0]), glm::length(m[1]), glm::length(m[2])};
}

bool IsZero(Vec3 v) {
    constexpr float kTolerance = 1e-5f;
    return glm::length(v) < kTolerance;
}

Vec2 RotateRad(Vec2 v, float angleRad) {
    return Rotated(v, Degrees(angleRad));
}

Vec2 RotateDeg(Vec2 v, float angleDeg) {
    return Rotated(v, angleDeg);
}

Vec2 CreateVector2AngleRad(float angleRad) {
    return {std::cos(angleRad), std::sin(angleRad)};
}

Vec2 CreateVector2AngleDeg(float angleDeg) {
    return CreateVector2AngleRad(Radians(angleDeg));
}

// The result lies between -pi and pi: (0, -1) gives about -1.57, not 4.71.
float GetAngleRad(Vec2 vector) {
    return std::atan2(vector.y, vector.x);
}

float GetAngleDeg(Vec2 vector) {
    return AngleOf(vector);
}

}  // namespace Vesk::Common::Util
}  // namespace vantry
