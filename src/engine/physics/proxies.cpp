/*
 * Works out what steps and queries read from a proxy: how deep a body lies under others, and where
 * a collider's pieces and bounds are in the world.
 */
#include "engine/physics/proxies.h"

namespace vantry {

void BodyProxy::FindDepth() {
    // A disabled body counts too: a body that is thought deeper than it is is only moved later.
    depth = 0;
    for (const SceneObject* above = object->Parent(); above; above = above->Parent())
        depth += above->GetComponent<Body>() != nullptr;
}

void ColliderProxy::Place(std::uint32_t current) {
    // Object and shape are stamped apart, as either can change without the other.
    if (placedVersion == current && placedRevision == collider->revision_) return;
    placedVersion = current;
    placedRevision = collider->revision_;

    collider->MapPieces(object->WorldMatrix(), pieces);
    // Without pieces, `bounds` and `innerRadius` keep their former values.
    if (pieces.empty()) return;
    bounds = BoundsOf(pieces);
    // Taken from the first piece alone, as is the centre that `StopTunnelling` sweeps.
    innerRadius = pieces.front().InnerRadius();
}

void ColliderProxy::SlidePieces(Vec2 by) {
    for (Convex& piece : pieces) {
        for (int i = 0; i < piece.count; ++i) piece.points[i] += by;
    }
    bounds = BoundsOf(pieces);
}

BodyProxy* ColliderProxy::FindBody() const {
    const Body* attached = collider->AttachedBody();
    return attached ? attached->proxy_ : nullptr;
}

Pieces ColliderProxy::PiecesUnder(const Affine& map) const {
    Pieces mapped;
    collider->MapPieces(map, mapped);
    return mapped;
}

}  // namespace vantry
