/*
 * Keeps the proxies of bodies, colliders and joints, and runs the physics step over them. Each
 * step drops what was disabled, pushes changes into the solver, advances it, pulls the results
 * back and then reports contacts. Proxies whose component is gone stay in the lists until the next
 * step begins, marked by a null pointer.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/assets.h"
#include "engine/core/frame.h"

namespace vantry {
namespace {

// No proxy counts as not disabled, so a collider or joint without a body is not removed on that
// account.
bool IsDisabled(const BodyProxy* proxy) {
    return proxy && !proxy->body;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : matrix_(Assets::Document("settings/layers")), stepping_(OnFrame(Phase::PhysicsStep, [this] { Step(); })) {}

BodyProxy& PhysicsWorld::Add(Body& body) {
    bodiesChanged_ = true;
    return *bodies_.emplace_back(bodyPool_.Make(body));
}

ColliderProxy& PhysicsWorld::Add(Collider& collider) {
    // Serials rise in the order of adding; `ContactEvents` uses them to tell the older side of a
    // pair and to sort events.
    return *colliders_.emplace_back(colliderPool_.Make(collider, nextSerial_++));
}

JointProxy& PhysicsWorld::Add(Joint& joint) {
    return *joints_.emplace_back(jointPool_.Make(joint));
}

void PhysicsWorld::Step() {
    DropDisabled();
    PushChanges();
    solver_.Step(bodies_, colliders_);
    PullResults();
    ReportContacts();
}

void PhysicsWorld::DropDisabled() {
    if (!std::exchange(hasDisabled_, false)) return solver_.ResetIfEmpty();
    // Joints leave the solver first, then colliders, then bodies. Proxies are erased only after
    // all three walks, because the first two look into body proxies.
    for (const auto& proxy : joints_) {
        if (!proxy->joint || IsDisabled(proxy->body) || IsDisabled(proxy->connected)) solver_.Remove(*proxy);
    }
    for (const auto& proxy : colliders_) {
        if (!proxy->collider || IsDisabled(proxy->body)) solver_.Remove(*proxy);
        if (!proxy->collider) events_.EndLapsed(*proxy);
    }
    // `CloseStep` follows these pointers later in the step, so they must be dropped before the
    // proxies are erased.
    events_.ForgetDisabled();
    for (const auto& proxy : bodies_) {
        if (!proxy->body) solver_.Remove(*proxy);
    }
    std::erase_if(joints_, [](const auto& proxy) { return !proxy->joint; });
    std::erase_if(colliders_, [](const auto& proxy) { return !proxy->collider; });
    bodiesChanged_ |= std::erase_if(bodies_, [](const auto& proxy) { return !proxy->body; }) > 0;
    solver_.ResetIfEmpty();
}

void PhysicsWorld::PushChanges() {
    if (std::exchange(bodiesChanged_, false)) {
        for (const auto& proxy : bodies_) proxy->FindDepth();
    }
    bool hasNewBody = false;
    for (const auto& proxy : bodies_) {
        hasNewBody |= !proxy->solverBody;
        solver_.Push(*proxy);
    }
    for (const auto& proxy : colliders_) {
        // A new body takes over the colliders that were already below it.
        if (hasNewBody && proxy->FindBody() != proxy->body) solver_.Remove(*proxy);
        // Pushing moves no object, so the version read once serves both; the body's push has just read it for a
        // collider on the body's own object.
        const BodyProxy* body = proxy->body;
        const std::uint32_t version =
            body && body->object == proxy->object ? *body->version : proxy->object->TransformVersion();
        if (proxy->IsPushed(version)) continue;
        solver_.Push(*proxy, version);
        proxy->Place(version);
    }
    for (const auto& proxy : joints_) solver_.Push(*proxy);
}

void PhysicsWorld::PullResults() {
    // The first pass visits every body and so finds `deepest`; with depths 0 and 2, passes 1 and 2
    // follow. Lower depths are pulled first.
    for (int depth = 0, deepest = 0; depth <= deepest; ++depth) {
        for (const auto& proxy : bodies_) {
            deepest = std::max(deepest, proxy->depth);
            if (proxy->depth == depth) solver_.Pull(*proxy);
        }
    }
    triggers_.Clear();
    for (const auto& proxy : colliders_) {
        if (!proxy->SlideWithBody()) proxy->Place();
        // Moving with its body is no change to the collider.
        if (proxy->body) proxy->version = proxy->placedVersion;
        // Added only once the collider has its new place, so that overlaps are sought where things
        // stand after the step.
        triggers_.Add(*proxy);
    }
}

void PhysicsWorld::ReportContacts() {
    events_.CompareOverlaps(triggers_.FindOverlaps(colliders_));
    events_.CloseStep();
    // Delivery calls into components, which may enable or disable others, so it comes last, when
    // no proxy list is being walked.
    events_.Deliver();
}

}  // namespace vantry
