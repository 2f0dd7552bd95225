/*
 * Keeps a rope's list of nodes, draws a line through them and cuts the rope in two. A cut copies
 * the whole rope first, then trims opposite parts from the original and the copy, so each node
 * survives in one of them. A piece that lost a held end then fades and destroys itself. The
 * methods share the cached node list, which is searched for again when it is empty or holds a
 * destroyed node.
 */
#include "level/ropes/rope.h"

#include "engine/core/log.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "level/ropes/rope_node.h"
#include "level/ropes/stretch_bridge.h"
#include "tween/tweens.h"

namespace vantry {
namespace {

constexpr float kLoosePieceFade = 1.5f;
constexpr float kLoosePieceDelay = 4;
/// A fading rope should weigh on nothing.
constexpr float kFadingNodeMass = 0.01f;

bool IsHeld(const RopeNode& node) {
    return node.GetFixedType() != RopeMaker::FixEndType::Free;
}

}  // namespace

const std::vector<Ref<RopeNode>>& Rope::GetNodes() {
    if (cachedNodes_.empty() || std::ranges::count(cachedNodes_, Ref<RopeNode>()) > 0) {
        const std::vector<RopeNode*> nodes = Object().GetComponentsInChildren<RopeNode>();
        cachedNodes_.assign(nodes.begin(), nodes.end());
    }
    return cachedNodes_;
}

void Rope::Start() {
    RefreshVisuals();
    if (generateStrechBridgeColliders) GenerateStrechBridgeColliders();
}

void Rope::RefreshVisuals() {
    for (const Ref<RopeNode>& node : GetNodes()) node->SetUseLineRenderer(isLineRendering());
    if (lr) lr->SetEnabled(useLineRenderer);
    UpdateLineRenderer();
}

void Rope::UpdateLineRenderer() {
    if (!lr) return;
    lr->points.clear();
    if (!useLineRenderer) return;

    // Through the nodes as they are drawn, so that the line keeps up with its load between physics steps.
    const Affine toRope = Object().DrawMatrix().Inverse();
    // The points are in the rope's space, so each node's drawn origin is taken out of world space
    // first.
    const std::vector<Ref<RopeNode>>& nodes = GetNodes();
    for (const Ref<RopeNode>& node : nodes) lr->points.push_back(toRope.Point(node->Object().DrawMatrix().origin));
    if (nodes.size() == 1) {
        const RopeNode& node = *nodes.front();
        const Vec2 centre = lr->points.front();
        // One point makes no line, so a lone node gets a short one through its centre. Its
        // direction is the node's rotation relative to the rope's.
        const Vec2 reach =
            Rotated(node.FrontEnd(), node.Object().Rotation() - Object().Rotation()) * nodeLineLengthFactor;
        lr->points = {centre - reach, centre + reach};
    }
    // One repeat for each gap: five nodes give 4, and a single node still gives 1.
    lr->repeats = std::max(1.0f, static_cast<float>(nodes.size()) - 1);
}

void Rope::SetLineWidth(float f) {
    if (lr) lr->width = lineWidthMultiplier * f;
}

void Rope::GenerateStrechBridgeColliders() {
    const std::vector<Ref<RopeNode>>& nodes = GetNodes();
    for (const Ref<RopeNode>& node : nodes) {
        for (Joint* joint : node->Object().GetComponents<Joint>()) {
            const Ref<RopeNode> other = joint->connectedBody ? joint->connectedBody->GetComponent<RopeNode>() : nullptr;
            // Joints to the world, to the node itself or to bodies outside this rope get no
            // bridge.
            if (other == node || std::ranges::count(nodes, other) == 0) continue;

            // The piece that a cut copies starts with its bridges already in place.
            const std::vector<StretchBridge*> bridges = node->Object().GetComponents<StretchBridge>();
            if (std::ranges::count(bridges, Ref(joint), &StretchBridge::joint) > 0) continue;
            node->stretchBridge = StretchBridge::Add(*node, *other, *joint);
        }
    }
}

std::optional<int> Rope::CutIndex(const RopeNode& node, bool before, bool isLastElement) {
    const std::vector<Ref<RopeNode>>& nodes = GetNodes();
    const auto found = std::ranges::find(nodes, &node, &Ref<RopeNode>::Get);
    const int count = static_cast<int>(nodes.size());
    const int shortest = std::max(1, shortestNodeCount);
    // A rope too short to leave `shortest` nodes on both sides is not cut. This also keeps the
    // bounds of the clamp below in order.
    if (found == nodes.end() || count < 2 * shortest) return std::nullopt;

    const int index = static_cast<int>(found - nodes.begin()) - (before ? 1 : 0);
    const int latest = count - 1 - shortest;
    // With 6 nodes and a shortest piece of 2, the index must lie from 1 to 3. A cut before node 1
    // gives index 0, which is raised to 1 and leaves pieces of 2 and 4 nodes.
    if (index >= 0 && index < count - 1) return std::clamp(index, shortest - 1, latest);
    return isLastElement ? std::optional(latest) : std::nullopt;
}

void Rope::SplitRopeAt(RopeNode& node, bool before, bool isLastElement) {
    if (isFadingOut) return;
    const std::vector<Ref<RopeNode>>& nodes = GetNodes();
    if (nodes.empty()) return Log::Error("Nodes is null. Skip splitting rope.");
    const std::optional<int> index = CutIndex(node, before, isLastElement);
    if (!index) return;

    // The copy must be made before either rope is trimmed: while both are whole, node `i` of one
    // matches node `i` of the other, and the motion can be carried over in pairs.
    Rope& copy = Instantiate(*this, {.parent = Object().Parent()});
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Body& source = *nodes[i]->rb;
        Body& twin = *copy.GetNodes().at(i)->rb;
        twin.velocity = source.velocity;
        twin.angularVelocity = source.angularVelocity;
        source.constraints = BodyConstraints::None();
    }

    // Read before trimming, which destroys the end nodes and rewrites the list that `nodes` refers
    // to.
    const bool firstWasHeld = IsHeld(*nodes.front());
    const bool lastWasHeld = IsHeld(*nodes.back());
    TrimRope(*index, true);
    copy.TrimRope(*index, false);
    if (firstWasHeld) FadeOut(kLoosePieceFade, kLoosePieceDelay);
    if (lastWasHeld) copy.FadeOut(kLoosePieceFade, kLoosePieceDelay);
}

void Rope::TrimRope(int index, bool leftside) {
    // A copy of the list, because the spans below point into it while `cachedNodes_` is assigned
    // from one of them. With 5 nodes and index 2, the cut lies before node 3: the left part is
    // nodes 0 to 2, the right part 3 and 4.
    const std::vector<Ref<RopeNode>> nodes = GetNodes();
    const auto cut = nodes.begin() + std::clamp(index + 1, 0, static_cast<int>(nodes.size()));
    const std::span removed = leftside ? std::span(nodes.begin(), cut) : std::span(cut, nodes.end());
    const std::span kept = leftside ? std::span(cut, nodes.end()) : std::span(nodes.begin(), cut);

    for (const Ref<RopeNode>& node : kept) {
        // The joint across the cut may belong to a kept node, so it is removed separately from the
        // nodes that go.
        for (Joint* joint : node->Object().GetComponents<Joint>()) {
            const auto isConnected = [&](const Ref<RopeNode>& other) { return other->rb == joint->connectedBody; };
            if (std::ranges::any_of(removed, isConnected)) joint->DestroyNow();
        }
    }
    // At once, or a second cut in this frame would copy them back to life.
    for (const Ref<RopeNode>& node : removed) node->Object().DestroyNow();

    cachedNodes_.assign(kept.begin(), kept.end());
    if (kept.empty()) Object().Destroy();
}

void Rope::FadeOut(float duration, float delay) {
    // The flag is set at the first call, so a later one cannot start a second fade. The nodes also
    // become light at once, even if the line waits.
    if (std::exchange(isFadingOut, true)) return;
    for (const Ref<RopeNode>& node : GetNodes()) node->rb->mass = kFadingNodeMass;

    const auto destroy = [this] { Object().Destroy(); };
    if (isLineRendering()) {
        // Each step fades the gradient captured at the start; fading the current one would
        // compound the opacities.
        const auto show = [this, base = lr->gradient](float opacity) { lr->gradient = Faded(base, opacity); };
        Tweens::Value(*this, 1, 0, duration, show).Delayed(delay).Then(destroy);
        return;
    }
    const Sequence fade(*this);
    for (const Ref<RopeNode>& node : GetNodes()) {
        if (node->rend) fade.Join(Tweens::Fade(*node->rend, 0, duration));
    }
    fade.Then(destroy);
}

void Rope::Describe(Fields& fields) {
    fields("lr", lr);
    fields("generateStrechBridgeColliders", generateStrechBridgeColliders);
    fields("useLineRenderer", useLineRenderer);
    fields("lineWidthMultiplier", lineWidthMultiplier);
    fields("shortestNodeCount", shortestNodeCount);
    fields("nodeLineLengthFactor", nodeLineLengthFactor);
}

}  // namespace vantry
