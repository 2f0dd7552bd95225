#include "foundation/util/boxes.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/random.h"
#include "foundation/util/numbers.h"

namespace vantry {

std::optional<float> Plane3D::Raycast(const Ray3D& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (approach == 0) return std::nullopt;
    const float distance = glm::dot(point - ray.origin, normal) / approach * glm::length(ray.direction);
    return distance > 0 ? std::optional(distance) : std::nullopt;
}

void UtilEx::GetPointsNoAlloc(const Bounds& bounds, std::span<Vec3> array) {
    const auto corners = Vesk::Common::Util::GetCorners(bounds);
    if (array.size() < corners.size()) throw std::out_of_range("A box has eight corners");
    std::ranges::copy(corners, array.begin());
}

Bounds UtilEx::BoundsFromCorners(std::span<const Vec3> corners) {
    const Vec3 largest(std::numeric_limits<float>::max());
    Bounds box{largest, -largest};
    for (const Vec3 corner : corners) box.Encapsulate({corner, corner});
    return box;
}

Bounds ObjectUtils::GetBounds(std::span<const Vec3> vs) {
    return vs.empty() ? Bounds{} : UtilEx::BoundsFromCorners(vs);
}

namespace Vesk::Common::Util {

Rect AsRect(const Bounds& bound) {
    return {Vec2(bound.min), Vec2(bound.max)};
}

bool Contains(const Bounds& b, const Bounds& another) {
    return b.Contains(another.min) && b.Contains(another.max);
}

Vec3 InnerLerp(const Bounds& r, float x, float y, float z) {
    return r.min + r.Size() * glm::clamp(Vec3(x, y, z), 0.0f, 1.0f);
}

Vec3 InnerInverseLerp(const Bounds& r, Vec3 pos, bool clamped) {
    const auto along = [&](int axis) {
        return clamped ? InverseLerpClamped(r.min[axis], r.max[axis], pos[axis])
                       : InverseLerpUnclamped(r.min[axis], r.max[axis], pos[axis]);
    };
    return {along(0), along(1), along(2)};
}

Vec3 RandomPosition(const Bounds& r) {
    const float x = vantry::Random::Value();
    const float y = vantry::Random::Value();
    const float z = vantry::Random::Value();
    return InnerLerp(r, x, y, z);
}

std::array<Plane3D, 6> GetPlanes(const Bounds& b, bool normalsInside) {
    const float sign = normalsInside ? -1 : 1;
    const Vec3 right(sign, 0, 0);
    const Vec3 top(0, sign, 0);
    const Vec3 front(0, 0, sign);
    return {{{-right, b.min}, {-front, b.min}, {-top, b.min}, {right, b.max}, {front, b.max}, {top, b.max}}};
}

bool IntersectRayFromInside(const Bounds& b, const Ray3D& ray, float& dist) {
    dist = 0;
    if (!b.Contains(ray.origin)) return false;
    for (const Plane3D& face : GetPlanes(b, true)) {
        const std::optional<float> hit = face.Raycast(ray);
        if (hit && (dist == 0 || *hit < dist)) dist = *hit;
    }
    return true;
}

void Encapsulate(BoundsInt& b, Vec3Int v) {
    b.Encapsulate({v, v});
}

void Expand(BoundsInt& b, Vec3Int i) {
    b.max += i;
    b.min -= i;
}

void Expand(BoundsInt& b, int i) {
    Expand(b, Vec3Int(i));
}

}  // namespace Vesk::Common::Util
}  // namespace vantry
