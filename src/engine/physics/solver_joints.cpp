/*
 * Makes Box2D joints between two bodies, or between a body and the ground, and strings distance
 * joints over the chains they form. `Push` and `Remove` keep `joints_` in step with the world and
 * set `tethersAreStale_`. `TetherChains` builds its tethers afresh from `joints_`, so they fit
 * only once it has run after such a change.
 */
#include <box2d/box2d.h>

#include <unordered_map>
#include <unordered_set>

#include "engine/physics/solver.h"

namespace vantry {
namespace {

/// A body this many times heavier than its neighbour is a load on the chain, not a link of it.
constexpr float kLoadRatio = 2;

using JointsByBody = std::unordered_map<const b2Body*, std::vector<b2Joint*>>;

b2Vec2 LocalPoint(const b2Body& body, Vec2 worldPoint) {
    return body.GetLocalPoint({worldPoint.x, worldPoint.y});
}

b2Body* Across(b2Joint* joint, const b2Body* from) {
    return joint->GetBodyA() == from ? joint->GetBodyB() : joint->GetBodyA();
}

b2Vec2 AnchorOn(b2Joint* joint, const b2Body* body) {
    return joint->GetBodyA() == body ? joint->GetAnchorA() : joint->GetAnchorB();
}

// `body` must be an end of some joint in the map, or `at` throws. Neighbours that are not dynamic
// are left out of the comparison, since their mass of zero would make a load of anything. Between
// neighbours of mass 2 and 3, a body of mass 5 is no link, as 5 > 2 * 2.
bool IsLink(const b2Body* body, const JointsByBody& jointsOf) {
    const std::vector<b2Joint*>& joints = jointsOf.at(body);
    return body->GetType() == b2_dynamicBody && joints.size() == 2 && std::ranges::none_of(joints, [&](b2Joint* joint) {
               const b2Body* neighbour = Across(joint, body);
               return neighbour->GetType() == b2_dynamicBody && body->GetMass() > kLoadRatio * neighbour->GetMass();
           });
}

}  // namespace

void Solver::Push(JointProxy& proxy) {
    if (proxy.solverJoint) return;
    Joint& joint = *proxy.joint;
    const Body* own = joint.Object().GetComponent<Body>();
    BodyProxy* body = own ? own->proxy_ : nullptr;
    BodyProxy* connected = joint.connectedBody ? joint.connectedBody->proxy_ : nullptr;
    // Leaves `solverJoint` null, so a later call tries again.
    if (!body || body == connected || (!connected && !joint.HoldsToWorld())) return;

    b2Body& a = connected ? *connected->solverBody : *ground_;
    b2Body& b = *body->solverBody;
    const Affine connectedSpace = connected ? connected->object->WorldMatrix() : Affine{};
    const Vec2 anchor = body->object->WorldMatrix().Point(joint.anchor);
    const float angle = b.GetAngle() - a.GetAngle();
    // Taken only when the joint is first made, so making it again keeps the old rest pose.
    if (!joint.restAngle_) {
        joint.restAngle_ = Degrees(angle);
        if (joint.autoConfigureConnectedAnchor) joint.connectedAnchor = connectedSpace.Inverse().Point(anchor);
    }

    const auto create = [&](auto definition) {
        definition.bodyA = &a;
        definition.bodyB = &b;
        definition.localAnchorA = LocalPoint(a, connectedSpace.Point(joint.connectedAnchor));
        definition.localAnchorB = LocalPoint(b, anchor);
        // The rest angle, shifted by whole turns to lie nearest the present angle. In degrees, at
        // 370 with a rest of 5 this gives 370 - 5 = 365, so the joint starts 5 off and does not
        // unwind a turn.
        definition.referenceAngle = angle - std::remainder(angle - Radians(*joint.restAngle_), 2 * kPi);
        return world_->CreateJoint(&definition);
    };
    if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
        b2RevoluteJointDef definition;
        definition.enableLimit = hinge->useLimits;
        definition.lowerAngle = Radians(std::min(hinge->lowerAngle, hinge->upperAngle));
        definition.upperAngle = Radians(std::max(hinge->lowerAngle, hinge->upperAngle));
        proxy.solverJoint = create(definition);
    } else {
        proxy.solverJoint = create(b2WeldJointDef{});
    }
    proxy.body = body;
    proxy.connected = connected;
    b.SetAwake(true);
    joints_.push_back(proxy.solverJoint);
    tethersAreStale_ = true;
}

// Call this while both bodies exist: Box2D destroys a body's joints with it, which would leave the
// pointers here dangling.
void Solver::Remove(JointProxy& proxy) {
    if (!proxy.solverJoint) return;
    std::erase(joints_, proxy.solverJoint);
    world_->DestroyJoint(std::exchange(proxy.solverJoint, nullptr));
    proxy.body = nullptr;
    proxy.connected = nullptr;
    tethersAreStale_ = true;
}

// The solver passes a force along a chain one light link at a time, so a heavy load stretches it and a very heavy one
// tears it apart. A tether from end to end, as long as the chain and slack until it is straight, takes that weight.
void Solver::TetherChains() {
    tethersAreStale_ = false;
    for (b2Joint* tether : tethers_) world_->DestroyJoint(tether);
    tethers_.clear();

    JointsByBody jointsOf;
    for (b2Joint* joint : joints_) {
        jointsOf[joint->GetBodyA()].push_back(joint);
        jointsOf[joint->GetBodyB()].push_back(joint);
    }

    std::unordered_set<const b2Joint*> chainEnds;
    for (b2Joint* first : joints_) {
        b2Body* start = IsLink(first->GetBodyA(), jointsOf) ? first->GetBodyB() : first->GetBodyA();
        // Walks start only at a body that is no link, so they cannot circle for ever in a closed
        // ring. A chain already walked from its other end is skipped.
        if (IsLink(start, jointsOf) || chainEnds.contains(first)) continue;

        float length = 0;
        b2Joint* last = first;
        b2Body* end = Across(first, start);
        while (IsLink(end, jointsOf)) {
            const std::vector<b2Joint*>& pair = jointsOf.at(end);
            b2Joint* next = pair[0] == last ? pair[1] : pair[0];
            // Only the stretch between a link's two anchors counts: three links with anchors 1
            // apart give 3.
            length += b2Distance(AnchorOn(last, end), AnchorOn(next, end));
            last = next;
            end = Across(next, end);
        }
        chainEnds.insert(last);
        if (last == first || end == start) continue;

        b2DistanceJointDef tether;
        tether.Initialize(start, end, AnchorOn(first, start), AnchorOn(last, end));
        // `Initialize` sets all lengths to the present distance, so these must come after it.
        tether.minLength = 0;
        tether.length = tether.maxLength = length;
        tether.collideConnected = true;
        tethers_.push_back(world_->CreateJoint(&tether));
    }
}

}  // namespace vantry
