#include "foundation/util/object_bounds.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/spatial.h"
#include "engine/render/renderer.h"

namespace vantry::ObjectUtils {
namespace {

Bounds AtDepthOf(const Component& component, const Rect& rect, float centre = 0, float thickness = 0) {
    const float depth = component.Object().Position3D().z + centre;
    return {Vec3(rect.min, depth - thickness / 2), Vec3(rect.max, depth + thickness / 2)};
}

void MoveBy(SceneObject& object, Vec3 offset) {
    object.SetPosition3D(object.Position3D() + offset);
}

}  // namespace

Bounds BoxOf(const Component& component) {
    if (const auto* box = dynamic_cast<const Collider3D*>(&component)) {
        const Rect face = box->Object().WorldMatrix().Bounds(Rect::Around(Vec2(box->center), Vec2(box->size)));
        return AtDepthOf(*box, face, box->center.z, box->size.z);
    }
    if (const auto* collider = dynamic_cast<const Collider*>(&component))
        return AtDepthOf(*collider, collider->Bounds());
    if (const auto* renderer = dynamic_cast<const Renderer*>(&component))
        return AtDepthOf(*renderer, renderer->Bounds());
    return {};
}

Bounds GetRendererBounds(const SceneObject& go, bool includeInactive) {
    return GetBounds<Renderer>(go, includeInactive);
}

Bounds GetColliderBounds(const SceneObject& go, bool includeInactive) {
    return GetBounds<Collider3D>(go, includeInactive);
}

Bounds GetCollider2DBounds(const SceneObject& go, bool includeInactive) {
    return GetBounds<Collider>(go, includeInactive);
}

void DistributeObjects(std::span<SceneObject* const> objects, const SceneObject& parent, Vec2 spacing, float minRowX) {
    float totalWidth = 0;
    for (const SceneObject* object : objects) totalWidth += GetRendererBounds(*object).Size().x + spacing.x;
    const float rowLimit = std::max(minRowX, std::sqrt(totalWidth));

    Vec3 cursor(0);
    float rowHeight = 0;
    for (SceneObject* object : objects) {
        const Bounds box = GetRendererBounds(*object);
        const float width = box.Size().x + spacing.x;
        if (cursor.x + width > rowLimit) {
            cursor = {0, cursor.y + rowHeight + spacing.y, 0};
            rowHeight = 0;
        }
        MoveBy(*object, cursor - box.min);
        rowHeight = std::max(rowHeight, box.Size().y);
        cursor.x += width;
    }

    const Vec3 toCentre = parent.Position3D() - GetRendererBounds(parent).Center();
    for (SceneObject* object : objects) MoveBy(*object, toCentre);
}

}  // namespace vantry::ObjectUtils
