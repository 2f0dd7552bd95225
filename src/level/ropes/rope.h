#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vantry {

class LineRenderer;
class RopeNode;

/// A built chain of `RopeNode` children: draws it, cuts it in two, and fades a loose piece away.
class Rope final : public Component {
public:
    Ref<LineRenderer> lr;
    /// Whether the gaps between nodes are filled with solid capsules when the rope starts.
    bool generateStrechBridgeColliders = false;
    /// Draw the line, if there is one, in place of the nodes' sprites.
    bool useLineRenderer = true;
    /// The line's width for each unit of the maker's `scale`.
    float lineWidthMultiplier = 0.5f;
    /// The fewest nodes that a cut leaves in a piece.
    int shortestNodeCount = 1;
    /// How far the line of a one-node rope reaches, in half lengths of the node.
    float nodeLineLengthFactor = 0.5f;
    /// A fading rope can no longer be cut.
    bool isFadingOut = false;

    bool isLineRendering() const { return lr && useLineRenderer; }

    /// From the first end to the last. The list holds until the rope is next changed.
    const std::vector<Ref<RopeNode>>& GetNodes();

    /// Shows either the line or the nodes' sprites.
    void RefreshVisuals();
    void UpdateLineRenderer();
    void SetLineWidth(float f);
    void OnNodesCreated() { RefreshVisuals(); }
    void CopyInstanceData(const Rope& r) { isFadingOut = r.isFadingOut; }

    /// Gives a `StretchBridge` to every joint between two nodes that has none.
    void GenerateStrechBridgeColliders();

    /// Cuts just before or just after `node`. This rope keeps the later nodes, and a copy of it takes the earlier ones.
    /// A piece fades out if the end that it lost was held. A cut beyond an end is ignored, unless `isLastElement`.
    void SplitRopeAt(RopeNode& node, bool before, bool isLastElement);

    /// Destroys, during the call, the nodes up to and with `index` if `leftside`, and otherwise those after it.
    void TrimRope(int index, bool leftside);

    /// Fades the rope and then destroys it. Only a line waits for `delay`; sprites fade at once.
    void FadeOut(float duration, float delay);

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void LateUpdate() override { UpdateLineRenderer(); }

    /// The index of the last node before the cut, if there is to be one.
    std::optional<int> CutIndex(const RopeNode& node, bool before, bool isLastElement);

    std::vector<Ref<RopeNode>> cachedNodes_;
};

}  // namespace vantry
