#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace vantry {

/// What a cast met. It is false when the cast met nothing, or that collider has been destroyed since.
struct CastHit {
    Ref<Collider> collider;
    /// On the collider's surface; the cast's origin if it started inside.
    Vec2 point{0};
    Vec2 normal{0};
    /// Where the cast circle's centre was on contact; for a ray, `point`.
    Vec2 centroid{0};
    float distance = 0;
    /// `distance` as a part of the cast's length.
    float fraction = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// Questions about the enabled colliders as they stand this instant. All see triggers as well as solids and go by the
/// mask alone, not by the layer matrix. A cast reports the collider it starts in, at distance zero, and may have no
/// length; `direction` need not be a unit vector. Ties and overlaps come in the order the colliders were enabled.
namespace Physics {

CastHit Linecast(Vec2 from, Vec2 to, LayerMask mask);
CastHit Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask);

/// Writes the colliders that a travelling circle touches into `hits`, nearest first, and returns how many fitted.
int CircleCast(Vec2 origin, float radius, Vec2 direction, float length, LayerMask mask, std::span<CastHit> hits);

/// The first collider that touches the circle, or null.
Collider* OverlapCircle(Vec2 centre, float radius, LayerMask mask);
std::vector<Collider*> OverlapCircleAll(Vec2 centre, float radius, LayerMask mask);

/// The other colliders, on any layer, that touch `zone`, leaving triggers out.
std::vector<Collider*> OverlapSolids(const Collider& zone);

}  // namespace Physics
}  // namespace vantry
