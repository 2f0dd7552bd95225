#pragma once

#include "engine/physics/colliders.h"
#include "level/ropes/rope_node.h"

namespace vantry {

/// Keeps a solid capsule across the gap between two joined nodes, so that nothing slips through a stretched rope.
class StretchBridge final : public Component {
public:
    Ref<Joint> joint;
    Ref<CapsuleCollider> capCol;
    /// The node that carries the bridge, and the one its joint connects to.
    Ref<RopeNode> thisNode;
    Ref<RopeNode> thatNode;

    /// Adds a bridge and its capsule to `from`.
    static StretchBridge& Add(RopeNode& from, RopeNode& to, Joint& between);

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace vantry
