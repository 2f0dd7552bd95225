#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vantry {

class Unit;

/// A pool of reusable objects. One is handed out inactive, for the taker to place and activate, and comes back by
/// being deactivated. The pool grows on demand and never shrinks.
class ObjectPooler : public Component {
public:
    /// What is copied; without it the pool makes empty objects.
    Ref<SceneObject> PooledObject;
    /// Where the objects go, in place of the pool's own object.
    Ref<SceneObject> Parent;
    std::vector<Ref<SceneObject>> PooledObjects;
    /// Components that each new object gets besides the template's.
    std::vector<ComponentFactory> componentsToAdd;

    void Describe(Fields& fields) override;

    /// Starts a new list with that many objects.
    void Initialize(int length);
    void Initialize(std::vector<ComponentFactory> components, int length);

    /// The first object that is not active in the hierarchy, or else a new one.
    SceneObject& GetPooledObject();

    void DisableAllObject();
    /// Whether any of the objects is active.
    bool CheckPoolerObjectActive() const;

private:
    SceneObject& Grow();
};

/// A pool of liquid particles.
class ObjectPoolerHaveScript final : public ObjectPooler {
public:
    /// `Initialize`, but throws without a template.
    void InitializeUnit(int length);

    /// A template so that only its callers, in the layer above, need to know what a `Unit` is.
    template <class Particle = Unit>
    Particle& GetUnitPooledObject() {
        return GetPooledObject().Require<Particle>();
    }
};

}  // namespace vantry
