/*
 * Builds the convex pieces of each kind of collider under a map from its object's space. Boxes and
 * polygons go through one helper that maps the corners, while circles and capsules are worked out
 * from the lengths of the map's axes. Shapes that become too thin add no piece.
 */
#include "engine/physics/colliders.h"

#include "engine/core/log.h"
#include "engine/physics/decompose.h"

namespace vantry {
namespace {

/// A piece thinner than this, as on the way down to scale zero, is left out: the solver cannot take it.
constexpr float kThinnest = 1e-3f;

void AddPolygon(Convex polygon, const Affine& map, Pieces& pieces) {
    const std::span points = std::span(polygon.points).first(polygon.count);
    for (Vec2& point : points) point = map.Point(point);
    // A mirroring map turns the winding round, and the edge test below needs it counter-clockwise.
    if (map.Determinant() < 0) std::ranges::reverse(points);

    // Starting from the last corner includes the closing edge.
    Vec2 from = points.back();
    const Vec2 centre = polygon.Centre();
    for (const Vec2 to : points) {
        // With a unit direction this is the distance from the centre to the edge's line. A box of
        // 2 by 0.001 has its centre 0.0005 from the long sides, so it is dropped.
        if (Wedge(Normalized(to - from), centre - from) < kThinnest) return;
        from = to;
    }
    pieces.push_back(polygon);
}

}  // namespace

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size_);
}

void BoxCollider::AddPieces(const Affine& map, Pieces& pieces) const {
    // A size with one negative side would otherwise wind the corners clockwise.
    const Vec2 half = glm::abs(size_) / 2.0f;
    AddPolygon({4, 0, {-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)}}, map, pieces);
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius_);
}

void CircleCollider::AddPieces(const Affine& map, Pieces& pieces) const {
    // The axes' lengths are the two scales: at 2 by 3, a radius of 0.5 becomes 1.5.
    const float scale = std::sqrt(std::max(glm::dot(map.x, map.x), glm::dot(map.y, map.y)));
    if (radius_ * scale >= kThinnest) pieces.push_back(Convex::Circle(map.origin, radius_ * scale));
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size_);
    fields("direction", direction_);
}

void CapsuleCollider::AddPieces(const Affine& map, Pieces& pieces) const {
    Vec2 along = map.x * size_.x / 2.0f;
    Vec2 across = map.y * size_.y / 2.0f;
    if (direction_ == CapsuleDirection::Vertical) std::swap(along, across);
    const float radius = glm::length(across);
    // The half circles lie within the size. An upright capsule of 0.5 by 1, unscaled, has radius
    // 0.25 and a half axis of 0.25. A negative result, from a shape shorter than it is thick,
    // makes a circle below.
    const float halfLength = glm::length(along) - radius;
    if (radius < kThinnest) return;
    const Vec2 halfAxis = Normalized(along) * halfLength;
    pieces.push_back(halfLength < kThinnest ? Convex::Circle(map.origin, radius)
                                            : Convex::Capsule(map.origin - halfAxis, map.origin + halfAxis, radius));
}

void PolygonCollider::SetPoints(const std::vector<Vec2>& points) {
    Reshape(points_, points);
    // Reshape knows nothing of the cached pieces, so they are dropped here and rebuilt when next
    // asked for.
    localPieces_.reset();
}

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("points", points_);
}

void PolygonCollider::AddPieces(const Affine& map, Pieces& pieces) const {
    // The pieces are cached in the object's space, so moving or scaling only maps them again. An
    // empty result is cached too, which keeps the error from being logged at every call.
    if (!localPieces_) {
        localPieces_ = Decompose(points_);
        if (localPieces_->empty() && !points_.empty()) {
            Log::Error("{}: the outline crosses itself or encloses nothing", Path());
        }
    }
    for (const Convex& piece : *localPieces_) AddPolygon(piece, map, pieces);
}

}  // namespace vantry
