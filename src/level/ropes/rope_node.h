#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "level/ropes/rope_maker.h"

namespace vantry {

class SpriteRenderer;
class StretchBridge;

/// One link of a rope. It lies along its own x axis, with its back end toward the rope's first node.
class RopeNode final : public Component {
public:
    Ref<Body> rb;
    Ref<Collider> col;
    Ref<SpriteRenderer> rend;
    /// Before scaling.
    float nodeLength = 1;
    Ref<StretchBridge> stretchBridge;

    /// In the node's own space.
    Vec2 FrontEnd() const { return {nodeLength / 2, 0}; }
    Vec2 BackEnd() const { return -FrontEnd(); }

    /// Cuts the rope at whichever end of this node is nearer to the point. The node may not outlive the call.
    void CutAt(Vec2 worldPosition, bool isLastElement);

    /// Hides the node's own sprite while the rope is drawn as a line.
    void SetUseLineRenderer(bool b);

    /// How this node is held to the world.
    RopeMaker::FixEndType GetFixedType() const;

    void Describe(Fields& fields) override;
};

}  // namespace vantry
