/*
 * Ties a body to the physics world for as long as it is enabled, through a proxy that points back
 * at it.
 */
#include "engine/physics/body.h"

#include "engine/core/service.h"
#include "engine/physics/physics_world.h"

namespace vantry {

void Body::MovePosition(Vec2 position) {
    // While the body is disabled there is no proxy, and the request is dropped.
    if (proxy_) proxy_->destination = position;
}

void Body::Describe(Fields& fields) {
    fields("type", type);
    fields("mass", mass);
    fields("gravityScale", gravityScale);
    fields("linearDrag", linearDrag);
    fields("angularDrag", angularDrag);
    fields("freezeX", constraints.freezeX);
    fields("freezeY", constraints.freezeY);
    fields("freezeRotation", constraints.freezeRotation);
    fields("material", material);
}

void Body::OnEnable() {
    proxy_ = &Service<PhysicsWorld>().Add(*this);
}

void Body::OnDisable() {
    if (proxy_) {
        // Both links are cut together, so the proxy does not go on pointing at a disabled body.
        std::exchange(proxy_, nullptr)->body = nullptr;
        Service<PhysicsWorld>().NoteDisabled();
    }
    Object().SetStepMotion(Vec2(0), 0);
}

}  // namespace vantry
