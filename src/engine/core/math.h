#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace vantry {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The point at `t` on the line through `from` (0) and `to` (1).
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Like `LerpUnclamped`, but never leaves the segment.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& v) {
    constexpr float kShortest = 1e-5f;
    const float length = glm::length(v);
    return length > kShortest ? v / length : Vector(0);
}

/// `from`, brought at most `maxStep` closer to `to`.
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

/// `v` turned counter-clockwise.
Vec2 Rotated(Vec2 v, float degrees);

/// The counter-clockwise angle from the x axis to `v`, in degrees from -180 to 180.
float AngleOf(Vec2 v);

/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Rect Joined(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A 2D affine map, stored as the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// The smallest rectangle that holds the image of `rect`.
    Rect Bounds(const Rect& rect) const;

    /// The map that undoes this one. A map that has collapsed (scale zero) sends every point to the origin.
    Affine Inverse() const;

    /// Applies `inner` first.
    friend Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.Vector(inner.x), outer.Vector(inner.y), outer.Point(inner.origin)};
    }
    friend bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace vantry
