#include "engine/physics/proxies.h"

namespace vantry {

void ColliderProxy::Place() {
    const std::uint32_t current = object->TransformVersion();
    if (placedVersion == current && placedRevision == collider->revision_) return;
    placedVersion = current;
    placedRevision = collider->revision_;

    collider->MapPieces(object->WorldMatrix(), pieces);
    if (pieces.empty()) return;
    bounds = BoundsOf(pieces);
    innerRadius = pieces.front().InnerRadius();
}

bool ColliderProxy::SlideWithBody() {
    if (!body || !body->slide || !placedVersion || placedRevision != collider->revision_) return false;
    // Each change to the body's object changed this one's version too; any other change means a fresh placing.
    const std::uint32_t current = object->TransformVersion();
    if (*placedVersion != current - body->slide->marks) return false;
    placedVersion = current;
    if (pieces.empty()) return true;

    const Vec2 by = body->slide->by;
    for (Convex& piece : pieces) {
        for (int i = 0; i < piece.count; ++i) piece.points[i] += by;
    }
    bounds = BoundsOf(pieces);
    return true;
}

BodyProxy* ColliderProxy::FindBody() const {
    const Body* attached = collider->AttachedBody();
    return attached ? attached->proxy_ : nullptr;
}

ColliderProxy::Recipe ColliderProxy::CurrentRecipe() const {
    const std::optional<PhysicsMaterial>& material =
        collider->material || !body ? collider->material : body->body->material;
    return {collider->revision_, object->Layer(), collider->isTrigger, material.value_or(PhysicsMaterial{})};
}

std::vector<Convex> ColliderProxy::PiecesUnder(const Affine& map) const {
    std::vector<Convex> mapped;
    collider->MapPieces(map, mapped);
    return mapped;
}

}  // namespace vantry
