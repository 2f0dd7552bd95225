#pragma once

#include <concepts>

#include "engine/core/math.h"

namespace vantry::Kestrune::Glidework {

/// What can be played: a number, a vector or a colour.
template <class V>
concept ValueKind = std::same_as<V, float> || std::same_as<V, Vec2> || std::same_as<V, Vec3> || std::same_as<V, Vec4> ||
    std::same_as<V, Color>;

/// The straight distance between two values; a colour counts as a 4D vector.
template <ValueKind V>
float Distance(const V& a, const V& b) {
    if constexpr (std::same_as<V, Color>) {
        return glm::distance(Vec4(a.r, a.g, a.b, a.a), Vec4(b.r, b.g, b.b, b.a));
    } else {
        return glm::distance(a, b);
    }
}

}  // namespace vantry::Kestrune::Glidework
