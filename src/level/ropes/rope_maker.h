#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vantry {

class Rope;
class RopeNode;

/// Builds a rope's nodes along a few control points, when a level is put together.
class RopeMaker final : public Component {
public:
    /// How an end is held to its place in the world.
    enum class FixEndType { Free = 0, Fixed = 1, Pivotable = 2 };

    // The control points are in this object's space.
    Vec2 end1{-1, 0};
    Vec2 end2{1, 0};
    FixEndType fixEnd1 = FixEndType::Pivotable;
    FixEndType fixEnd2 = FixEndType::Pivotable;
    std::vector<Vec2> midPoints;
    /// How much corners are rounded, from 0 to 1.
    float smoothness = 0;
    /// The size of the nodes and the width of the line.
    float scale = 1;
    /// The gap between nodes, as a part of a node's length.
    float spacing = 0;
    /// The least and the greatest bend of each joint, in degrees.
    Vec2 jointAngleLimits{-10, 10};
    /// Used in turn.
    std::vector<Ref<RopeNode>> ropeNodePrefabs;

    std::vector<Vec2> AllLocalPoints() const;
    std::vector<Vec2> AllWorldPoints() const;
    /// The control points with their corners rounded.
    std::vector<Vec2> CalculateSmoothedLocalPoints() const;

    /// The rope on this object, or null.
    vantry::Rope* Rope() const;

    /// Replaces the nodes below this object. The first is centred on `end1`; the last is the last that fits.
    void CreateRope();

    void Describe(Fields& fields) override;

private:
    float SpacingFactor() const;
    std::vector<RopeNode*> PlaceNodes();
    void Link(RopeNode& node, const RopeNode& previous) const;
};

}  // namespace vantry
