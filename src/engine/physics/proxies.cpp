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
