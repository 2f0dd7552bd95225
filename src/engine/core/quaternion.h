/*
 * Names the rotation type and converts it to and from Euler angles in degrees, where glm itself
 * works in radians.
 */
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/math.h"

namespace vantry {

/// A rotation in three dimensions.
using Quaternion = glm::quat;

inline constexpr Quaternion kNoRotation{1, 0, 0, 0};

inline Quaternion FromEuler(Vec3 degrees) {
    return Quaternion(glm::radians(degrees));
}
inline Vec3 ToEuler(const Quaternion& rotation) {
    return glm::degrees(glm::eulerAngles(rotation));
}

}  // namespace vantry
