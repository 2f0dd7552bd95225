/*
 * Tests convex pieces for overlap and casts circles against them. A piece is a bare hull plus a
 * radius: the distance work runs on the hull alone, and the radii of both sides come in when the
 * result is compared. `Overlap` goes through the pairs of pieces until one touches, while
 * `CastCircle` treats the moving circle as a point, grows each piece by its radius and keeps the
 * nearest hit on a corner or edge. Edge tests rely on counter-clockwise points, which put the
 * outside to the right of an edge.
 */
#include "engine/physics/convex.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantry {
namespace {

/// What is left of a zero distance after the iterative search.
constexpr float kTouchTolerance = 1e-5f;

float LengthSquared(Vec2 v) {
    return glm::dot(v, v);
}

// Turns the edge a quarter clockwise: a bottom edge (4, 0) gives (0, -1). The edge must have some
// length, or normalising divides by zero.
Vec2 OutwardNormal(Vec2 edge) {
    return glm::normalize(Vec2(edge.y, -edge.x));
}

float SegmentDistanceSquared(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    const float along = std::clamp(glm::dot(point - from, edge) / LengthSquared(edge), 0.0f, 1.0f);
    return LengthSquared(point - from - edge * along);
}

/// From a point to the hull without its radius; zero inside.
float HullDistanceSquared(Vec2 point, const Convex& shape) {
    if (shape.count == 1) return LengthSquared(point - shape.points[0]);
    if (shape.count == 2) return SegmentDistanceSquared(point, shape.points[0], shape.points[1]);

    // Edges that have the point on their outer side are measured. If there is none, the point lies
    // within the hull, `nearest` stays empty and the distance is zero.
    std::optional<float> nearest;
    Vec2 from = shape.Points().back();
    for (const Vec2 to : shape.Points()) {
        if (Wedge(to - from, point - from) < 0) {
            const float distance = SegmentDistanceSquared(point, from, to);
            nearest = std::min(nearest.value_or(distance), distance);
        }
        from = to;
    }
    return nearest.value_or(0);
}

bool OverlapCircle(Vec2 centre, float radius, const Convex& shape) {
    const float reach = radius + shape.radius;
    return HullDistanceSquared(centre, shape) <= reach * reach;
}

bool OverlapPieces(const Convex& a, const Convex& b, Vec2 motion) {
    if (motion == Vec2(0)) {
        if (a.count == 1) return OverlapCircle(a.points[0], a.radius, b);
        if (b.count == 1) return OverlapCircle(b.points[0], b.radius, a);
    }

    // The distance search works on the hull of any set of points, so the swept shape is both ends' points together.
    std::array<b2Vec2, 2 * Convex::kMaxPoints> swept;
    std::array<b2Vec2, Convex::kMaxPoints> target;
    for (int i = 0; i < a.count; ++i) {
        swept[i].Set(a.points[i].x, a.points[i].y);
        swept[a.count + i].Set(a.points[i].x + motion.x, a.points[i].y + motion.y);
    }
    for (int i = 0; i < b.count; ++i) target[i].Set(b.points[i].x, b.points[i].y);

    b2DistanceInput input;
    // The proxies keep pointers to the two arrays, which must outlive the search. Radii are passed
    // as zero and added in the comparison below.
    input.proxyA.Set(swept.data(), 2 * a.count, 0);
    input.proxyB.Set(target.data(), b.count, 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance <= a.radius + b.radius + kTouchTolerance;
}

// Treats the corner as a circle of radius `reach`. From (0, 0) along (1, 0) to a corner at (5, 3)
// with reach 5, `along` is 5 and `aside` 3, so contact comes at 5 - 4 = 1. A zero reach leaves at
// the first test, before the division.
std::optional<Impact> CastAtCorner(Vec2 origin, Vec2 direction, Vec2 corner, float reach) {
    const Vec2 toCorner = corner - origin;
    const float along = glm::dot(toCorner, direction);
    const float aside = Wedge(direction, toCorner);
    if (along <= 0 || std::abs(aside) >= reach) return std::nullopt;
    const float distance = std::max(0.0f, along - std::sqrt(reach * reach - aside * aside));
    return Impact{distance, (origin + direction * distance - corner) / reach};
}

std::optional<Impact> CastAtEdge(Vec2 origin, Vec2 direction, Vec2 from, Vec2 to, float reach) {
    const Vec2 edge = to - from;
    const Vec2 normal = OutwardNormal(edge);
    const float approach = -glm::dot(normal, direction);
    // The height above the edge's line after that is pushed out by `reach`. From (1, -3) to an
    // edge from (0, 0) to (4, 0) with reach 1, it is 3 - 1 = 2.
    const float height = glm::dot(normal, origin - from) - reach;
    if (approach <= 0 || height < 0) return std::nullopt;
    const float distance = height / approach;
    const float along = glm::dot(origin + direction * distance - from, edge) / LengthSquared(edge);
    // The tolerance keeps a ray aimed at a sharp corner from slipping between its two edges.
    if (along < -kTouchTolerance || along > 1 + kTouchTolerance) return std::nullopt;
    return Impact{distance, normal};
}

}  // namespace

Rect Convex::Bounds() const {
    Rect hull{points[0], points[0]};
    for (const Vec2 point : Points().subspan(1)) hull = hull.Joined({point, point});
    return hull.Grown(radius);
}

Vec2 Convex::Centre() const {
    Vec2 sum(0);
    for (const Vec2 point : Points()) sum += point;
    return sum / static_cast<float>(count);
}

float Convex::InnerRadius() const {
    if (count <= 2) return radius;
    const Vec2 centre = Centre();
    float nearest = std::numeric_limits<float>::max();
    Vec2 from = Points().back();
    for (const Vec2 to : Points()) {
        nearest = std::min(nearest, glm::dot(OutwardNormal(to - from), from - centre));
        from = to;
    }
    return nearest + radius;
}

void Pieces::push_back(const Convex& piece) {
    if (count_ == 0) {
        one_ = piece;
        count_ = 1;
        return;
    }
    // `begin()` switches to `many_` once the count passes one, so `many_[0]` must be filled by
    // then. Growing copies `one_` there through `begin()`; when room is left from before a
    // `clear`, it is copied by hand. Room goes 4, 8, 16.
    if (count_ >= room_) {
        room_ = std::max<std::uint32_t>(4, 2 * room_);
        auto grown = std::make_unique<Convex[]>(room_);
        std::copy(begin(), end(), grown.get());
        many_ = std::move(grown);
    } else if (count_ == 1) {
        many_[0] = one_;
    }
    many_[count_++] = piece;
}

Rect BoundsOf(Shape shape) {
    Rect bounds = shape.front().Bounds();
    for (const Convex& piece : shape.subspan(1)) bounds = bounds.Joined(piece.Bounds());
    return bounds;
}

bool Overlap(Shape a, Shape b, Vec2 motion) {
    for (const Convex& one : a) {
        for (const Convex& other : b) {
            if (OverlapPieces(one, other, motion)) return true;
        }
    }
    return false;
}

std::optional<Impact> CastCircle(Vec2 origin, float radius, Vec2 direction, float length, Shape shape) {
    std::optional<Impact> first;
    const auto consider = [&](std::optional<Impact> impact) {
        if (impact && impact->distance <= length && (!first || impact->distance < first->distance)) first = impact;
    };
    for (const Convex& piece : shape) {
        // A start in touch ends the search, since no hit can be nearer than zero; the normal then
        // simply faces back along the path.
        if (OverlapCircle(origin, radius, piece)) return Impact{0, -direction};
        const float reach = radius + piece.radius;
        Vec2 from = piece.Points().back();
        for (const Vec2 to : piece.Points()) {
            consider(CastAtCorner(origin, direction, to, reach));
            // A capsule's two points are walked as an edge each way, so both flanks are tested. A
            // circle's single point would give an edge of no length.
            if (piece.count > 1) consider(CastAtEdge(origin, direction, from, to, reach));
            from = to;
        }
    }
    return first;
}

}  // namespace vantry
