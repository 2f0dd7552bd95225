/*
 * Describes the fields of joints by name and ties a joint's enabled time to a proxy in
 * `PhysicsWorld`.
 */
#include "engine/physics/joint.h"

#include "engine/core/service.h"
#include "engine/physics/physics_world.h"

namespace vantry {

void Joint::Describe(Fields& fields) {
    fields("connectedBody", connectedBody);
    fields("anchor", anchor);
    fields("connectedAnchor", connectedAnchor);
    fields("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
    fields("restAngle", restAngle_);
}

void Joint::OnEnable() {
    proxy_ = &Service<PhysicsWorld>().Add(*this);
}

void Joint::OnDisable() {
    if (!proxy_) return;
    // The proxy outlives this call: a null `joint` marks it, and the world takes it out at its
    // next step.
    std::exchange(proxy_, nullptr)->joint = nullptr;
    Service<PhysicsWorld>().NoteDisabled();
}

void HingeJoint::Describe(Fields& fields) {
    Joint::Describe(fields);
    fields("useLimits", useLimits);
    fields("lowerAngle", lowerAngle);
    fields("upperAngle", upperAngle);
}

}  // namespace vantry
