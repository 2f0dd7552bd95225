/*
 * Links a single node to its rope: it passes a cut on to the parent rope, hides its sprite when
 * the line is drawn, and reports how it is held.
 */
#include "level/ropes/rope_node.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "level/ropes/rope.h"
#include "level/ropes/stretch_bridge.h"

namespace vantry {

void RopeNode::CutAt(Vec2 worldPosition, bool isLastElement) {
    Rope* rope = Object().GetComponentInParent<Rope>();
    if (!rope) return Log::Error("No rope to manage the cut");
    // The node's x axis runs along the rope, so a hit at negative x cuts before this node and any
    // other after it.
    rope->SplitRopeAt(*this, Object().ToLocal(worldPosition).x < 0, isLastElement);
}

void RopeNode::SetUseLineRenderer(bool b) {
    if (rend) rend->SetEnabled(!b);
}

RopeMaker::FixEndType RopeNode::GetFixedType() const {
    for (const Joint* joint : Object().GetComponents<Joint>()) {
        // Joints to other nodes do not count as holding; the first enabled joint to the world
        // decides.
        if (!joint->Enabled() || !joint->HoldsToWorld()) continue;
        return dynamic_cast<const FixedJoint*>(joint) ? RopeMaker::FixEndType::Fixed : RopeMaker::FixEndType::Pivotable;
    }
    return RopeMaker::FixEndType::Free;
}

void RopeNode::Describe(Fields& fields) {
    fields("rb", rb);
    fields("col", col);
    fields("rend", rend);
    fields("nodeLength", nodeLength);
    fields("stretchBridge", stretchBridge);
}

}  // namespace vantry
