#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/util/boxes.h"

// The world boxes of object trees, and a layout made from them. Main thread only.

namespace vantry {

namespace ObjectUtils {

/// Gives the world box of a component.
template <class T>
using BoxReader = std::function<Bounds(const T&)>;

/// The default reader: the box of a collider or a renderer, and the empty box for any other component.
Bounds BoxOf(const Component& component);

/// The box around the components of type `T` on and below `go`. Boxes of no size do not count until one with a size
/// has been found. Without `includeInactive`, inactive objects and disabled components are left out.
template <class T>
Bounds GetBounds(const SceneObject& go, bool includeInactive = true, const BoxReader<T>& getBounds = {}) {
    Bounds gathered;
    for (const T* component : go.GetComponentsInChildren<T>(includeInactive ? Inactive::Include : Inactive::Skip)) {
        if (component->IsDestroyed() || !(includeInactive || component->Enabled())) continue;
        const Bounds box = getBounds ? getBounds(*component) : BoxOf(*component);
        if (Vesk::Common::Util::IsZero(gathered.Size())) gathered = box;
        gathered.Encapsulate(box);
    }
    return gathered;
}

/// The box around the boxes of those of `gos` that exist; the empty box when none does.
template <class T>
Bounds GetBounds(bool includeInactive, const BoxReader<T>& getBounds, std::span<const Ref<SceneObject>> gos) {
    std::optional<Bounds> joined;
    for (const Ref<SceneObject>& go : gos) {
        if (!go) continue;
        const Bounds box = GetBounds<T>(*go, includeInactive, getBounds);
        if (!joined) joined = box;
        joined->Encapsulate(box);
    }
    return joined.value_or(Bounds{});
}

/// `GetBounds` over the renderers, the colliders in space and the colliders in the plane.
Bounds GetRendererBounds(const SceneObject& go, bool includeInactive = true);
Bounds GetColliderBounds(const SceneObject& go, bool includeInactive = true);
Bounds GetCollider2DBounds(const SceneObject& go, bool includeInactive = true);

/// Lays the objects out by their renderer boxes in rows that stack upward, as wide as `minRowX` or the square root of
/// their total width, and then moves them all so that the renderer box of `parent` is centred on it.
void DistributeObjects(std::span<SceneObject* const> objects, const SceneObject& parent, Vec2 spacing, float minRowX);

/// The same for the objects of a list of components.
void DistributeObjects(const auto& list, const SceneObject& parent, Vec2 spacing, float minRowX) requires requires {
    list[0]->Object();
}
{
    std::vector<SceneObject*> objects;
    for (const auto& item : list) objects.push_back(&item->Object());
    DistributeObjects(objects, parent, spacing, minRowX);
}

}  // namespace ObjectUtils

namespace Vesk::Common::Util {
using ObjectUtils::GetBounds;
using ObjectUtils::GetRendererBounds;
}  // namespace Vesk::Common::Util

}  // namespace vantry
