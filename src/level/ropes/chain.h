#pragma once

#include "engine/render/line_renderer.h"
#include "foundation/util/objects.h"
#include "level/ropes/rope_node.h"

namespace vantry {

/// Holds a line renderer for the nodes below it.
class Chain final : public Component {
public:
    /// When a template leaves it out, the one on this object.
    Ref<LineRenderer> lr;

    std::vector<RopeNode*> GetNodes() const { return Object().GetComponentsInChildren<RopeNode>(); }

    void Describe(Fields& fields) override { fields("lr", lr); }
    void Validate() override {
        if (!lr) ObjectUtils::AutoGet(*this, lr);
    }
};

}  // namespace vantry
