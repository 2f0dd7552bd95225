/*
 * Answers casts and overlap tests by walking the world's colliders in order, bringing each one's
 * pieces up to date and testing only those whose bounds reach the area in question. Rays, lines
 * and single overlaps all go through `CircleCast`, with no radius or no length. Box2D is not
 * asked.
 */
#include "engine/physics/queries.h"

#include "engine/core/service.h"
#include "engine/physics/physics_world.h"

namespace vantry::Physics {
namespace {

/// Visits the enabled colliders of `mask` whose bounds reach into `area`.
template <class Visit>
void ForEachNear(const Rect& area, LayerMask mask, Visit visit) {
    for (const auto& proxy : Service<PhysicsWorld>().Colliders()) {
        // A disabled collider's proxy stays listed with a null pointer until a later step drops
        // it, and `Place` reads the collider, so this test comes first.
        if (!proxy->collider || !mask.Contains(proxy->object->Layer())) continue;
        proxy->Place();
        if (proxy->bounds.Overlaps(area)) visit(*proxy);
    }
}

/// Keeps `hits` sorted, dropping the farthest when it is full. Returns the new count.
int InsertByDistance(const CastHit& hit, std::span<CastHit> hits, int count) {
    // The upper bound puts a tie after its equals, which keeps them in the order of the walk.
    const auto place =
        std::ranges::upper_bound(hits.begin(), hits.begin() + count, hit.distance, {}, &CastHit::distance);
    // Reached when the span is full of hits no farther than this one, or has no room at all.
    if (place == hits.end()) return count;
    count = std::min(count + 1, static_cast<int>(hits.size()));
    // With 1, 4, 6 in a span of three, a hit at 2 pushes out the 6 and leaves 1, 2, 4.
    std::shift_right(place, hits.begin() + count, 1);
    *place = hit;
    return count;
}

}  // namespace

CastHit Linecast(Vec2 from, Vec2 to, LayerMask mask) {
    return Raycast(from, to - from, glm::distance(from, to), mask);
}

CastHit Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    CastHit first;
    CircleCast(origin, 0, direction, length, mask, {&first, 1});
    return first;
}

int CircleCast(Vec2 origin, float radius, Vec2 direction, float length, LayerMask mask, std::span<CastHit> hits) {
    direction = Normalized(direction);
    // With nowhere to go, the cast only tests the place it starts from.
    if (direction == Vec2(0)) length = 0;

    int count = 0;
    ForEachNear(Swept(Convex::Circle(origin, radius).Bounds(), direction * length), mask, [&](ColliderProxy& proxy) {
        const std::optional<Impact> impact = CastCircle(origin, radius, direction, length, proxy.pieces);
        if (!impact) return;
        // Kept apart because a cast without length would divide zero by zero for its fraction.
        const bool startedInside = impact->distance == 0;
        const Vec2 centroid = origin + direction * impact->distance;
        // A circle of radius 1 sent 10 to the right from x = 0 at a wall at x = 5 travels 4:
        // centroid 4, point 5, fraction 0.4.
        const CastHit hit{.collider = proxy.collider,
                          .point = startedInside ? origin : centroid - impact->normal * radius,
                          .normal = impact->normal,
                          .centroid = centroid,
                          .distance = impact->distance,
                          .fraction = startedInside ? 0 : impact->distance / length};
        count = InsertByDistance(hit, hits, count);
    });
    return count;
}

Collider* OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
    CastHit first;
    // Every hit is at distance zero, so the single slot keeps the first one found.
    CircleCast(centre, radius, Vec2(0), 0, mask, {&first, 1});
    return first.collider.Get();
}

std::vector<Collider*> OverlapCircleAll(Vec2 centre, float radius, LayerMask mask) {
    const Convex circle = Convex::Circle(centre, radius);
    std::vector<Collider*> found;
    ForEachNear(circle.Bounds(), mask, [&](ColliderProxy& proxy) {
        if (Overlap({&circle, 1}, proxy.pieces)) found.push_back(proxy.collider);
    });
    return found;
}

std::vector<Collider*> OverlapSolids(const Collider& zone) {
    const std::vector<Convex> pieces = zone.WorldPieces();
    std::vector<Collider*> found;
    if (pieces.empty()) return found;
    ForEachNear(BoundsOf(pieces), LayerMask::All(), [&](ColliderProxy& proxy) {
        // An enabled zone is in the list as well, and would find itself.
        if (proxy.collider == &zone || proxy.collider->IsTrigger()) return;
        if (Overlap(pieces, proxy.pieces)) found.push_back(proxy.collider);
    });
    return found;
}

}  // namespace vantry::Physics
