#pragma once

#include <glm/mat4x4.hpp>
#include <optional>
#include <span>

#include "engine/core/math.h"

namespace vantry {

using Vec2Int = glm::ivec2;
using Vec3Int = glm::ivec3;

/// The components to replace in a vector; the rest are kept. Written at the call as `{.y = 3}`.
struct VectorEdit {
    std::optional<float> x{}, y{}, z{}, w{};
};

namespace Kestrune::Utility::Util {

/// The 2D, 3D or 4D vector with the given components replaced.
template <glm::length_t N>
glm::vec<N, float> Change(glm::vec<N, float> vector, const VectorEdit& edit) {
    const std::optional<float> components[] = {edit.x, edit.y, edit.z, edit.w};
    for (glm::length_t i = 0; i < N; ++i) vector[i] = components[i].value_or(vector[i]);
    return vector;
}

}  // namespace Kestrune::Utility::Util

namespace UtilEx {
using Kestrune::Utility::Util::Change;
}

namespace ObjectUtils {

/// The mean of the points; zero when there are none.
Vec3 AverageVectors(std::span<const Vec3> vs);

}  // namespace ObjectUtils

namespace Vesk::Common::Util {

using Kestrune::Utility::Util::Change;

/// The translation of a transformation matrix.
Vec3 Position(const glm::mat4& m);

/// The scale of a transformation matrix: the lengths of its first three columns.
Vec3 Scale(const glm::mat4& m);

/// Whether the vector is too short to tell from zero.
bool IsZero(Vec3 v);

/// The vector without its height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Each component held within its own limits.
template <glm::length_t N>
glm::vec<N, float> Clamp(glm::vec<N, float> v, glm::vec<N, float> min, glm::vec<N, float> max) {
    return glm::clamp(v, min, max);
}

/// The component-wise product.
template <glm::length_t N>
glm::vec<N, float> Multiply(glm::vec<N, float> v, glm::vec<N, float> other) {
    return v * other;
}
inline Vec2 Multiply(Vec2 v, float x, float y) {
    return v * Vec2(x, y);
}
inline Vec3 Multiply(Vec3 v, float x, float y, float z) {
    return v * Vec3(x, y, z);
}

/// The component-wise quotient.
template <glm::length_t N>
glm::vec<N, float> Divide(glm::vec<N, float> v, glm::vec<N, float> other) {
    return v * (1.0f / other);
}

/// The nearest integer vector; halves go to the even neighbour.
template <glm::length_t N>
glm::vec<N, int> Rounded(glm::vec<N, float> v) {
    for (glm::length_t i = 0; i < N; ++i) v[i] = std::nearbyint(v[i]);
    return glm::vec<N, int>(v);
}

/// Each component rounded down.
template <glm::length_t N>
glm::vec<N, int> Floored(glm::vec<N, float> v) {
    return glm::vec<N, int>(glm::floor(v));
}

/// Each component rounded up.
template <glm::length_t N>
glm::vec<N, int> Ceiled(glm::vec<N, float> v) {
    return glm::vec<N, int>(glm::ceil(v));
}

/// The vector turned counter-clockwise.
Vec2 RotateRad(Vec2 v, float angleRad);
Vec2 RotateDeg(Vec2 v, float angleDeg);

/// The unit vector at that angle from the x axis.
Vec2 CreateVector2AngleRad(float angleRad);
Vec2 CreateVector2AngleDeg(float angleDeg);

/// The vector's angle from the x axis, counter-clockwise positive.
float GetAngleRad(Vec2 vector);
float GetAngleDeg(Vec2 vector);

}  // namespace Vesk::Common::Util

namespace ExtensionEx {

/// The component-wise product.
inline Vec3 Mult(Vec3 v, Vec3 other) {
    return Vesk::Common::Util::Multiply(v, other);
}
inline Vec3 Mult(Vec3 v, float x, float y, float z) {
    return Mult(v, {x, y, z});
}

}  // namespace ExtensionEx
}  // namespace vantry
