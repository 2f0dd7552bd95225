#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "foundation/util/vectors.h"

namespace vantry {

/// An axis-aligned 3D box. The default is the empty box: no size, at the origin.
template <class Vector>
struct Box3 {
    Vector min = Vector(0);
    Vector max = Vector(0);

    Vector Size() const { return max - min; }
    Vec3 Center() const { return Vec3(min + max) / 2.0f; }

    /// The faces count as inside.
    bool Contains(Vector point) const { return glm::clamp(point, min, max) == point; }

    /// Grows the box just enough to hold `other`.
    void Encapsulate(const Box3& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    bool operator==(const Box3&) const = default;
};

using Bounds = Box3<Vec3>;
using BoundsInt = Box3<Vec3Int>;

/// A half-line. Distances along it are in world units, whatever the length of `direction`.
struct Ray3D {
    Vec3 origin;
    Vec3 direction;
};

/// The plane through `point` that faces along the unit vector `normal`.
struct Plane3D {
    Vec3 normal;
    Vec3 point;

    /// How far in front of its origin the ray meets the plane, if it does.
    std::optional<float> Raycast(const Ray3D& ray) const;
};

namespace UtilEx {

/// Writes the box's corners, in the order of `GetCorners`, into the first eight entries; a shorter array throws.
void GetPointsNoAlloc(const Bounds& bounds, std::span<Vec3> array);

/// The smallest box around the corners. With none, it is inside out: its minimum is the largest float.
Bounds BoundsFromCorners(std::span<const Vec3> corners);

}  // namespace UtilEx

namespace ObjectUtils {

/// The smallest box around the points; the empty box when there are none.
Bounds GetBounds(std::span<const Vec3> vs);

}  // namespace ObjectUtils

namespace Vesk::Common::Util {

/// The eight corners from the minimum to the maximum, x varying slowest and z fastest.
template <class Vector>
std::array<Vector, 8> GetCorners(const Box3<Vector>& b) {
    std::array<Vector, 8> corners;
    auto next = corners.begin();
    for (const auto x : {b.min.x, b.max.x}) {
        for (const auto y : {b.min.y, b.max.y}) {
            for (const auto z : {b.min.z, b.max.z}) *next++ = {x, y, z};
        }
    }
    return corners;
}

/// The box without its depth.
Rect AsRect(const Bounds& bound);

/// Whether `another` lies inside `b`, faces included.
bool Contains(const Bounds& b, const Bounds& another);

/// The point at those fractions of the box's size, each clamped to [0, 1].
Vec3 InnerLerp(const Bounds& r, float x, float y, float z);

/// The fractions of the box's size at which `pos` lies.
Vec3 InnerInverseLerp(const Bounds& r, Vec3 pos, bool clamped);

/// A uniformly drawn point of the box. Main thread only.
Vec3 RandomPosition(const Bounds& r);

/// The planes of the left, back, bottom, right, front and top faces.
std::array<Plane3D, 6> GetPlanes(const Bounds& b, bool normalsInside);

/// Whether the ray starts inside the box; if so, `dist` is how far it runs before it leaves, else 0.
bool IntersectRayFromInside(const Bounds& b, const Ray3D& ray, float& dist);

/// Grows the box just enough to hold the point.
void Encapsulate(BoundsInt& b, Vec3Int v);

/// Grows the box by that much on each side.
void Expand(BoundsInt& b, Vec3Int i);
void Expand(BoundsInt& b, int i);

}  // namespace Vesk::Common::Util
}  // namespace vantry
