#pragma once

#include "engine/scene/component.h"

namespace vantry {

/// The first `T` on `object` that is enabled and active, or null. `T` may be an interface.
template <class T>
T* EnabledComponent(const SceneObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) continue;
        if (auto* found = dynamic_cast<T*>(&component)) return found;
    }
    return nullptr;
}

/// The nearest such `T` on or above `object`, which may be null.
template <class T>
T* EnabledComponentAbove(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        if (T* found = EnabledComponent<T>(*object)) return found;
    }
    return nullptr;
}

/// Calls `visit` with each `T` on `object` that is enabled and active.
template <class T, class Visit>
void ForEachEnabled(const SceneObject& object, Visit visit) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) continue;
        if (auto* found = dynamic_cast<T*>(&component)) visit(*found);
    }
}

}  // namespace vantry
