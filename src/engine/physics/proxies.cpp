#include "engine/physics/proxies.h"

namespace vantry {

void ColliderProxy::Place(std::uint32_t current) {
    if (placedVersion == current && placedRevision == collider->revision_) return;
    placedVersion = current;
    placedRevision = collider->revision_;

    collider->MapPieces(object->WorldMatrix(), pieces);
    if (pieces.empty()) return;
    bounds = BoundsOf(pieces);
    innerRadius = pieces.front().InnerRadius();
}

bool ColliderProxy::SlideWithBody() {
    // The step was begun by placing every collider as its object and shape then stood, and no game code has run since:
    // so the shape is as placed, and the only changes to the object's transform are the body's own, each of which
    // changed this one's version too. Neither the component nor the object has to be read.
    if (!body || !body->slide || !placedVersion || placedRevision != recipe.revision) return false;
    *placedVersion += body->slide->marks;
    if (pieces.empty()) return true;

    const Vec2 by = body->slide->by;
    // A drop of liquid is one circle, and there are many.
    if (pieces.size() == 1 && pieces.front().count == 1) {
        Convex& circle = pieces.front();
        circle.points[0] += by;
        bounds = Rect{circle.points[0], circle.points[0]}.Grown(circle.radius);
        return true;
    }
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

Pieces ColliderProxy::PiecesUnder(const Affine& map) const {
    Pieces mapped;
    collider->MapPieces(map, mapped);
    return mapped;
}

}  // namespace vantry
