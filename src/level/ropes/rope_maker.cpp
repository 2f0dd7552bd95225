/*
 * Lays nodes along a path of control points and joins them into a rope. The path is smoothed
 * first, then nodes are placed by distance along it, each is hinged to the one before, and the
 * ends are held last. The spacing factor goes into both the placing and the hinge anchors, so the
 * two must change together.
 */
#include "level/ropes/rope_maker.h"

#include "foundation/util/collections.h"
#include "foundation/util/objects.h"
#include "level/ropes/rope.h"
#include "level/ropes/rope_node.h"

namespace vantry {
namespace {

/// The bend, in degrees, above which a point is a corner: with no smoothness, and with the most.
constexpr float kRoughCorner = 120;
constexpr float kSmoothCorner = 10;
constexpr float kMostPasses = 4;
constexpr float kLeastSpacingFactor = 0.1f;

float BendAt(const std::vector<Vec2>& points, std::size_t i) {
    // A point that coincides with a neighbour has no direction on that side and counts as
    // straight. A right-angled turn gives 90, whichever way it goes.
    const Vec2 in = points[i] - points[i - 1];
    const Vec2 out = points[i + 1] - points[i];
    return in == Vec2(0) || out == Vec2(0) ? 0 : std::abs(AngleOf({glm::dot(in, out), Wedge(in, out)}));
}

/// Draws each corner inward and halves the segments beside it.
std::vector<Vec2> RoundCorners(const std::vector<Vec2>& points, float threshold) {
    const auto isCorner = [&](std::size_t i) {
        return i > 0 && i + 1 < points.size() && BendAt(points, i) > threshold;
    };
    const auto midpointBefore = [&](std::size_t i) { return (points[i - 1] + points[i]) / 2.0f; };

    std::vector<Vec2> rounded{points.front()};
    for (std::size_t i = 1; i < points.size(); ++i) {
        // The path (0,0), (2,0), (2,2) with a corner in the middle becomes (0,0), (1,0),
        // (1.67,0.33), (2,1), (2,2). The first and last points are never corners, so the ends stay
        // put.
        if (isCorner(i - 1) || isCorner(i)) rounded.push_back(midpointBefore(i));
        rounded.push_back(isCorner(i) ? (midpointBefore(i) + midpointBefore(i + 1) + points[i]) / 3.0f : points[i]);
    }
    return rounded;
}

struct Spot {
    Vec2 position;
    float heading;
};

/// The spot that far along a polyline, if it is that long.
std::optional<Spot> SpotAlong(const std::vector<Vec2>& points, float distance) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 segment = points[i] - points[i - 1];
        const float length = glm::length(segment);
        // Segments without length are passed over, which also avoids dividing by zero. On two
        // segments of length 2, a distance of 3 uses up the first and lands halfway along the
        // second.
        if (length > 0 && distance <= length)
            return Spot{points[i - 1] + segment * (distance / length), AngleOf(segment)};
        distance -= length;
    }
    return std::nullopt;
}

void Hold(RopeNode& node, RopeMaker::FixEndType how, Vec2 anchor) {
    // No connected body is set, so the joint holds the node to the world.
    const auto configure = [&](Joint& joint) { joint.anchor = anchor; };
    if (how == RopeMaker::FixEndType::Fixed) node.Object().AddComponent<FixedJoint>(configure);
    if (how == RopeMaker::FixEndType::Pivotable) node.Object().AddComponent<HingeJoint>(configure);
}

}  // namespace

std::vector<Vec2> RopeMaker::AllLocalPoints() const {
    std::vector<Vec2> points{end1};
    points.insert(points.end(), midPoints.begin(), midPoints.end());
    points.push_back(end2);
    return points;
}

std::vector<Vec2> RopeMaker::AllWorldPoints() const {
    std::vector<Vec2> points = AllLocalPoints();
    for (Vec2& point : points) point = Object().ToWorld(point);
    return points;
}

std::vector<Vec2> RopeMaker::CalculateSmoothedLocalPoints() const {
    const float amount = Clamp01(smoothness);
    const float threshold = Lerp(kRoughCorner, kSmoothCorner, std::sqrt(amount));
    std::vector<Vec2> points = AllLocalPoints();
    // More smoothness both lowers the threshold and adds passes: 0.25 gives 65 degrees and one
    // pass, 1 gives 10 degrees and four, and 0 leaves the points as they are.
    for (long pass = std::lrint(amount * kMostPasses); pass > 0; --pass) points = RoundCorners(points, threshold);
    return points;
}

Rope* RopeMaker::Rope() const {
    return GetComponent<vantry::Rope>();
}

void RopeMaker::CreateRope() {
    // The old nodes go even when there are no prefabs to replace them.
    ObjectUtils::ClearChildrenOfType<RopeNode>(Object(), true);
    if (ropeNodePrefabs.empty()) return;

    const std::vector<RopeNode*> nodes = PlaceNodes();
    for (std::size_t i = 1; i < nodes.size(); ++i) Link(*nodes[i], *nodes[i - 1]);
    if (!nodes.empty()) Hold(*nodes.front(), fixEnd1, nodes.front()->BackEnd());
    // A lone node is held by its back end only, so `fixEnd2` then has no effect.
    if (nodes.size() > 1) Hold(*nodes.back(), fixEnd2, nodes.back()->FrontEnd());

    if (vantry::Rope* rope = Rope()) {
        rope->nodeLineLengthFactor = SpacingFactor() * scale;
        rope->RefreshVisuals();
        rope->SetLineWidth(scale);
    }
}

float RopeMaker::SpacingFactor() const {
    // The floor keeps a spacing of -1 or less from putting the nodes on top of each other, where
    // the path would never be used up.
    return std::max(kLeastSpacingFactor, spacing + 1);
}

std::vector<RopeNode*> RopeMaker::PlaceNodes() {
    const std::vector<Vec2> path = CalculateSmoothedLocalPoints();
    std::vector<RopeNode*> nodes;
    float distance = 0;
    while (true) {
        const RopeNode& prefab = *ObjectUtils::GetRepeat(ropeNodePrefabs, static_cast<int>(nodes.size()));
        const float halfLength = SpacingFactor() * scale * prefab.nodeLength / 2;
        if (halfLength <= 0) throw InvalidOperationError(Path() + ": nodes without length would never fill the rope");
        // Half of the previous node and half of this one separate their centres, so prefabs of
        // different lengths fit together. At scale 1 without spacing, lengths 1 and 2 in turn give
        // centres at 0, 1.5 and 3.
        if (!nodes.empty()) distance += halfLength;
        const std::optional<Spot> spot = SpotAlong(path, distance);
        if (!spot) return nodes;

        RopeNode& node = ObjectUtils::InstantiatePrefab(prefab, &Object());
        node.Object().SetLocalPosition(spot->position);
        node.Object().SetLocalRotation(spot->heading);
        node.Object().SetLocalScale3D(Vec3(scale));
        nodes.push_back(&node);
        distance += halfLength;
    }
}

void RopeMaker::Link(RopeNode& node, const RopeNode& previous) const {
    node.Object().AddComponent<HingeJoint>([&](HingeJoint& joint) {
        joint.connectedBody = previous.rb;
        joint.autoConfigureConnectedAnchor = false;
        // The ends are moved out or in by the spacing factor, so that the two anchors meet between
        // the nodes. Scale is left out because the anchors are in the nodes' own space, which is
        // already scaled.
        joint.anchor = node.BackEnd() * SpacingFactor();
        joint.connectedAnchor = previous.FrontEnd() * SpacingFactor();
        joint.useLimits = true;
        joint.lowerAngle = jointAngleLimits.x;
        joint.upperAngle = jointAngleLimits.y;
    });
}

void RopeMaker::Describe(Fields& fields) {
    fields("end1", end1);
    fields("end2", end2);
    fields("fixEnd1", fixEnd1);
    fields("fixEnd2", fixEnd2);
    fields("midPoints", midPoints);
    fields("smoothness", smoothness);
    fields("scale", scale);
    fields("spacing", spacing);
    fields("jointAngleLimits", jointAngleLimits);
    fields("ropeNodePrefabs", ropeNodePrefabs);
}

}  // namespace vantry
