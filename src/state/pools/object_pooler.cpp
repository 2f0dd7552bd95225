/*
 * Lends out reusable scene objects: a request scans the list for an inactive one and makes another
 * when none is free. Filling the pool and growing it on demand share `Grow`, which reads the
 * template, the parent and the extra components at that moment, so these have to be set before the
 * pool is filled.
 */
#include "state/pools/object_pooler.h"

#include <algorithm>
#include <utility>

#include "engine/scene/instantiate.h"

namespace vantry {

void ObjectPooler::Describe(Fields& fields) {
    fields("PooledObject", PooledObject);
    fields("Parent", Parent);
}

void ObjectPooler::Initialize(int length) {
    PooledObjects.clear();
    for (int i = 0; i < length; ++i) Grow();
}

void ObjectPooler::Initialize(std::vector<ComponentFactory> components, int length) {
    componentsToAdd = std::move(components);
    Initialize(length);
}

// Nothing marks the object as taken, so a second call before the taker activates it can return the
// same one.
SceneObject& ObjectPooler::GetPooledObject() {
    for (const Ref<SceneObject>& object : PooledObjects) {
        // A taker may have destroyed one, or carried it into a scene that has gone.
        if (object && !object->ActiveInHierarchy()) return *object;
    }
    return Grow();
}

void ObjectPooler::DisableAllObject() {
    // Walks a copy, because deactivating an object may run code that asks this pool for another
    // and grows the list under the loop.
    for (const Ref<SceneObject>& object : std::vector(PooledObjects)) {
        if (object) object->SetActive(false);
    }
}

bool ObjectPooler::CheckPoolerObjectActive() const {
    return std::ranges::any_of(PooledObjects, [](const auto& object) { return object && object->ActiveInHierarchy(); });
}

SceneObject& ObjectPooler::Grow() {
    SceneObject* parent = Parent ? Parent.Get() : &Object();
    SceneObject& object = PooledObject ? Instantiate(*PooledObject, {.parent = parent, .active = false})
                                       : SceneObject::Create(Object().Name() + " PooledObject", parent);
    // Comes before the extra components, so that they are added to an inactive object.
    object.SetActive(false);
    for (const ComponentFactory component : componentsToAdd) object.AddComponent(component);
    PooledObjects.emplace_back(object);
    return object;
}

void ObjectPoolerHaveScript::InitializeUnit(int length) {
    // Checked before the list is touched, so a failed call leaves the pool as it was.
    if (!PooledObject) throw InvalidOperationError(Path() + " has no particle to copy");
    Initialize(length);
}

}  // namespace vantry
