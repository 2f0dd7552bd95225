/*
 * Registers the physics component types with the registry passed in, each under a string that
 * matches its class name; the string is written out by hand, so renaming a class does not change
 * it.
 */
#include "engine/physics/components.h"

#include "engine/physics/colliders.h"
#include "engine/physics/joint.h"
#include "engine/physics/spatial.h"
#include "engine/scene/component_registry.h"

namespace vantry {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Add<Body>("Body");
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<CircleCollider>("CircleCollider");
    registry.Add<CapsuleCollider>("CapsuleCollider");
    registry.Add<PolygonCollider>("PolygonCollider");
    registry.Add<FixedJoint>("FixedJoint");
    registry.Add<HingeJoint>("HingeJoint");
    registry.Add<Body3D>("Body3D");
    registry.Add<Collider3D>("Collider3D");
}

}  // namespace vantry
