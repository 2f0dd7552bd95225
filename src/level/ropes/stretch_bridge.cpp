/*
 * Stretches a horizontal capsule between two joined nodes, from the carrier's back end to the
 * other's front end. Awake makes the capsule ignore both nodes' own colliders, and LateUpdate
 * refits it until either node or the joint is gone, when capsule and bridge are destroyed
 * together.
 */
#include "level/ropes/stretch_bridge.h"

namespace vantry {
namespace {

constexpr float kThickness = 0.1f;

}  // namespace

StretchBridge& StretchBridge::Add(RopeNode& from, RopeNode& to, Joint& between) {
    CapsuleCollider& capsule = from.Object().AddComponent<CapsuleCollider>();
    capsule.SetSize(Vec2(kThickness));
    capsule.SetDirection(CapsuleDirection::Horizontal);
    return from.Object().AddComponent<StretchBridge>([&](StretchBridge& bridge) {
        bridge.joint = between;
        bridge.capCol = capsule;
        bridge.thisNode = from;
        bridge.thatNode = to;
    });
}

// Here rather than in `Add`, because a copied capsule does not inherit what it ignores.
void StretchBridge::Awake() {
    for (const Ref<RopeNode>& node : {thisNode, thatNode}) {
        if (node && node->col) capCol->IgnoreCollision(*node->col);
    }
}

void StretchBridge::LateUpdate() {
    if (!thatNode || !thisNode || !joint) {
        capCol->Destroy();
        Destroy();
        return;
    }
    // Both ends are in this node's own space: a back end at x -0.5 and a far end at -0.9 give
    // offset -0.7 and width 0.4.
    const Vec2 near = thisNode->BackEnd();
    const Vec2 far = thisNode->Object().ToLocal(thatNode->Object().ToWorld(thatNode->FrontEnd()));
    capCol->SetOffset((near + far) / 2.0f);
    capCol->SetSize({std::abs(far.x - near.x), capCol->Size().y});
}

void StretchBridge::Describe(Fields& fields) {
    fields("joint", joint);
    fields("capCol", capCol);
    fields("thisNode", thisNode);
    fields("thatNode", thatNode);
}

}  // namespace vantry
