#pragma once

#include <concepts>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"

// Utilities that find, make and destroy scene objects. Main thread only.

namespace vantry {

class Body3D;

/// Where `ObjectUtils::AutoGet` looks. Both searches start with the object itself.
enum class GetDir { Self = 0, Child = 1, Parent = 2 };

namespace Kestrune::Root::Attribute {

/// Marks a field that an inspector may show but not edit. It carries no data.
struct ReadOnlyAttribute {};

}  // namespace Kestrune::Root::Attribute

namespace ObjectUtils {

/// A routine, not yet started, that waits once and then calls `onComplete`, if there is one.
inline Routine WaitRoutine(Wait yield, Action onComplete) {
    return WaitThen(std::move(yield), std::move(onComplete));
}

/// Starts `WaitRoutine` on `c`. It ends without the call if the host is destroyed or deactivated first.
inline Subscription TWLEWait(Component& c, Wait yield = {}, Action onComplete = {}) {
    return c.StartRoutine(WaitRoutine(std::move(yield), std::move(onComplete)));
}

/// Copies an object, or the object of a component, under `parent`, with the original's local placement.
template <class T>
T& InstantiatePrefab(const T& prefab, SceneObject* parent, bool /*connectPrefab*/ = false) {
    return vantry::Instantiate(prefab, {.parent = parent});
}

/// Sets `target` to the first `T` in that direction from `o`, or clears it.
template <class T>
void AutoGet(const Component& o, Ref<T>& target, GetDir dir = GetDir::Self, bool inactiveChild = false) {
    const SceneObject* object = &o.Object();
    if (dir == GetDir::Child) {
        target = object->GetComponentInChildren<T>(inactiveChild ? Inactive::Include : Inactive::Skip);
    } else if (dir == GetDir::Parent) {
        while (object && !object->ActiveInHierarchy()) object = object->Parent();
        target = object ? object->GetComponentInParent<T>() : nullptr;
    } else {
        target = object->GetComponent<T>();
    }
}

/// Destroys every object that carries a `T`, among `t` itself and its active descendants, last first.
template <class T>
void ClearChildrenOfType(SceneObject& t, bool immediate = false, bool /*asset*/ = false) {
    const std::vector<T*> found = t.GetComponentsInChildren<T>();
    for (const T* component : found | std::views::reverse) {
        if (component->IsDestroyed()) continue;
        if (immediate) {
            component->Object().DestroyNow();
        } else {
            component->Object().Destroy();
        }
    }
}

/// Gives `to` all the settings of `from`.
void CopyRigidbody(const Body3D& from, Body3D& to);

/// With `scene`, every active `T` in the loaded scenes, each paired with the text "scene".
template <class T>
std::vector<std::pair<T*, std::string>> GetObjectsOfType(bool scene, bool /*assets*/ = false) {
    std::vector<std::pair<T*, std::string>> objects;
    if (!scene) return objects;
    for (T* found : Scenes::FindAll<T>()) objects.emplace_back(found, "scene");
    return objects;
}

/// Every `T` of the active scene, active or not.
template <class T>
std::vector<T*> GetSceneObjectsOfType() {
    std::vector<T*> all;
    for (const SceneObject* top : Scenes::TopObjects()) {
        for (T* found : top->GetComponentsInChildren<T>(Inactive::Include)) all.push_back(found);
    }
    return all;
}

/// The first `T` of the active scene, active or not, or null.
template <class T>
T* GetSceneObjectOfType() {
    auto all = GetSceneObjectsOfType<T>();
    const auto first = all.begin();
    return first == all.end() ? nullptr : *first;
}

}  // namespace ObjectUtils

namespace AssetUtils {

/// Every object in memory: those of the loaded scenes, active or not, and then the loaded templates.
std::vector<SceneObject*> AllObjects();

/// The components of type `T` on `AllObjects`, in that order.
template <class T>
std::vector<T*> FindAllAssetComponents() {
    std::vector<T*> components;
    for (const SceneObject* object : AllObjects()) {
        for (T* component : object->GetComponents<T>()) components.push_back(component);
    }
    return components;
}

/// Every scene object, or every component of a type, that is in memory.
template <class T>
std::vector<T*> FindAllAssets() {
    if constexpr (std::same_as<T, SceneObject>) {
        return AllObjects();
    } else {
        return FindAllAssetComponents<T>();
    }
}

/// Tells an editor that the object has unsaved changes. A running game has no use for that.
inline void SetDirty(const Entity& /*obj*/) {}

}  // namespace AssetUtils

namespace UtilEx {

/// Destroys every child during the call, last first.
void Clear(SceneObject& transform);

}  // namespace UtilEx

namespace Vesk::Common::Util {

/// Destroys a live object or component at the end of the frame. Returns nothing, for `thing = Destroy(thing)`.
template <class T>
Ref<T> Destroy(const Ref<T>& o) {
    if (o) o->Destroy();
    return nullptr;
}

/// The same as `ObjectUtils::InstantiatePrefab`.
template <class T>
T& Instantiate(const T& prefab, SceneObject* parent, bool connectPrefab = false) {
    return ObjectUtils::InstantiatePrefab(prefab, parent, connectPrefab);
}

}  // namespace Vesk::Common::Util
}  // namespace vantry
