/*
 * Builds ropes from scene text, cuts them, steps the physics and checks what is left. The fixture
 * registers the rope components and owns one `level` object; ropes made by its helper or hung from
 * a wall go under it, and the piece counter looks for ropes there. A cut either goes through a
 * simulated swipe, which must hit a collider first, or straight to a node. Tests that loop over
 * cases and count pieces clear `level` after each round, since leftovers would be counted in the
 * next.
 */
#include "engine/physics/queries.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "foundation/util/dummy_behaviour.h"
#include "level/ropes/attacher.h"
#include "level/ropes/components.h"
#include "level/ropes/hanging.h"
#include "level/ropes/rope.h"
#include "level/ropes/stretch_bridge.h"
#include "support/physics_test.h"

namespace vantry {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class RopesTest : public PhysicsTest {
protected:
    RopesTest() { RegisterRopeComponents(Service<ComponentRegistry>()); }

    /// A rope along the x axis with six nodes, 0.2 apart, unless the fields say otherwise.
    Rope& MakeRope(std::string_view makerFields, std::string_view ropeFields = "") {
        // Doubled braces come out of the formatter as single ones, so the scene text reads
        // `{prefab: ..., RopeMaker: {...}}`. The object is built under `level`, which is where the
        // piece count looks.
        SceneObject& object =
            Build(fmt::format(
                      "{{prefab: prefabs/ropes/rope, RopeMaker: {{end1: [0, 0], end2: [1.05, 0], {}}}, Rope: {{{}}}}}",
                      makerFields, ropeFields),
                  &level);
        object.Require<RopeMaker>().CreateRope();
        return object.Require<Rope>();
    }

    /// Cuts as a swipe does: at the first rope that it crosses.
    static void Swipe(Vec2 from, Vec2 to) {
        // The mask lets the cast pass through loads and walls, so the hit is the first rope
        // collider on the way. A failed ASSERT here leaves this helper alone: the test is marked
        // as failed, but its body runs on.
        const CastHit hit = Physics::Linecast(from, to, LayerMask::Of({"Rope"}));
        ASSERT_TRUE(hit && hit.collider->Object().HasTag("Rope"));
        hit.collider->GetComponent<RopeNode>()->CutAt(hit.point, false);
    }

    /// The node count of each rope, negative for one that is fading. A cut puts the earlier piece last.
    std::vector<int> Pieces() const {
        std::vector<int> pieces;
        for (Rope* rope : level.GetComponentsInChildren<Rope>()) {
            // The sign carries the fading state, so a rope of four nodes that is fading out reads
            // -4.
            pieces.push_back(static_cast<int>(rope->GetNodes().size()) * (rope->isFadingOut ? -1 : 1));
        }
        return pieces;
    }

    // Initialised before the constructor body runs, so it exists before the rope components are
    // registered. That order is fine as long as it starts out with no components of its own.
    SceneObject& level = SceneObject::Create("level");
};

// The path turns by 90 degrees at (6, 0). One pass puts a point halfway along each leg, at (3, 0)
// and (6, 3), and moves the corner to the mean of itself and those two: (3+6+6)/3 = 5 and
// (0+0+3)/3 = 1.
TEST_F(RopesTest, SmoothingRoundsOnlyCornersSharpEnough) {
    auto& maker = Build("{RopeMaker: {end1: [0, 0], midPoints: [[6, 0]], end2: [6, 6]}}").Require<RopeMaker>();
    maker.smoothness = 0.125f;  // Half a pass rounds to none.
    EXPECT_EQ(maker.CalculateSmoothedLocalPoints(), maker.AllLocalPoints());
    maker.smoothness = 0.25f;
    EXPECT_THAT(maker.CalculateSmoothedLocalPoints(),
                ElementsAre(Vec2(0, 0), Vec2(3, 0), Vec2(5, 1), Vec2(6, 3), Vec2(6, 6)));
    // The second leg now runs from (6, 0) to (12, 6), a turn of 45 degrees. That is too shallow to
    // be rounded, so the points come back unchanged at the same smoothness.
    maker.end2 = {12, 6};
    EXPECT_EQ(maker.CalculateSmoothedLocalPoints(), maker.AllLocalPoints());
}

TEST_F(RopesTest, NodesFollowThePathRoundCornersAndAreReplacedOnRebuilding) {
    SceneObject& object = Build(R"(
        prefab: prefabs/ropes/rope
        RopeMaker: {end1: [0, 0], midPoints: [[1, 0]], end2: [1, 1], scale: 2, spacing: 0.5, fixEnd2: Fixed})");
    auto& maker = object.Require<RopeMaker>();
    maker.CreateRope();
    // The second call must replace the nodes of the first; if it added to them, the count below
    // would be 8 and not 4.
    maker.CreateRope();
    const auto nodes = maker.Rope()->GetNodes();
    ASSERT_EQ(nodes.size(), 4u);
    // The nodes sit 0.6 apart along a path of length 2, at 0, 0.6, 1.2 and 1.8. The third is
    // therefore 0.2 past the corner at (1, 0) and turned by 90 degrees with the second leg.
    EXPECT_THAT(nodes[2]->Object().Position(), IsNear(Vec2(1, 0.2f), 1e-4f));
    EXPECT_NEAR(nodes[2]->Object().Rotation(), 90, 1e-3f);
    const auto& joint = nodes[1]->Object().Require<HingeJoint>();
    // Both anchors name one world point, halfway between nodes at 0 and 0.6. The hinge sits on the
    // later node of the pair and connects back to the earlier one.
    EXPECT_THAT(nodes[1]->Object().ToWorld(joint.anchor), IsNear(Vec2(0.3f, 0), 1e-4f));
    EXPECT_THAT(nodes[0]->Object().ToWorld(joint.connectedAnchor), IsNear(Vec2(0.3f, 0), 1e-4f));
    EXPECT_EQ(nodes[0]->GetFixedType(), RopeMaker::FixEndType::Pivotable);
    EXPECT_EQ(nodes[1]->GetFixedType(), RopeMaker::FixEndType::Free);
    EXPECT_EQ(nodes[3]->GetFixedType(), RopeMaker::FixEndType::Fixed);

    // A negative spacing must not stop the nodes from advancing along the path. Here 26 nodes
    // share a length of 1.01, about 0.04 apart, while a scale of zero is refused with an
    // exception.
    maker.spacing = -2;
    maker.end2 = {1, 0.01f};
    maker.CreateRope();
    EXPECT_EQ(maker.Rope()->GetNodes().size(), 26u);
    maker.scale = 0;
    EXPECT_THROW(maker.CreateRope(), InvalidOperationError);
}

TEST_F(RopesTest, WhereACutFallsAndWhichPiecesFade) {
    struct Case {
        const char* maker;
        int shortest;
        int node;
        float offset;
        bool isLastElement;
        std::vector<int> pieces;
    };
    // Six nodes are cut near one of them, and the sign of the offset picks the side: at node 2,
    // -0.05 leaves 2 before the cut and 0.05 leaves 3. Held at one end, a rope loses its loose
    // piece; held at both, both pieces fade; held at neither, both stay. A cut beyond an end node
    // does nothing. A larger shortest count moves the cut inward, from the far end if the flag is
    // set, and with 4 of 6 nodes required on each side there is no cut.
    const Case cases[] = {
        {"", 1, 2, -0.05f, false, {-4, 2}},
        {"", 1, 2, 0.05f, false, {-3, 3}},
        {"fixEnd2: Fixed", 1, 2, 0.05f, false, {-3, -3}},
        {"fixEnd1: Free", 1, 2, 0.05f, false, {3, 3}},
        {"fixEnd1: Free, fixEnd2: Pivotable", 1, 0, 0.05f, false, {5, -1}},
        {"", 1, 0, -0.05f, false, {6}},
        {"", 1, 5, 0.05f, false, {6}},
        {"", 2, 0, -0.05f, true, {-2, 4}},
        {"", 2, 0, 0.05f, false, {-4, 2}},
        {"", 4, 2, 0.05f, false, {6}},
    };
    for (const Case& test : cases) {
        // The trace shows the index of the case, which works because `test` is a reference into
        // the array and not a copy.
        SCOPED_TRACE(&test - cases);
        RopeNode& node =
            *MakeRope(test.maker, fmt::format("shortestNodeCount: {}", test.shortest)).GetNodes().at(test.node);
        node.CutAt(node.Object().ToWorld({test.offset, 0}), test.isLastElement);
        EXPECT_THAT(Pieces(), ElementsAreArray(test.pieces));
        UtilEx::Clear(level);
    }
}

TEST_F(RopesTest, ALoadHangsStillUntilTheCutThenFallsAndTheLoosePieceFades) {
    Floor();
    // The wall is centred at 5.5 and 1 high, so its underside is at y = 5, where the rope begins.
    // The load's top is at 2 + 0.3, where the rope ends.
    Build("{layer: Wall, position: [0, 5.5], BoxCollider: {size: [4, 1]}}");
    for (const float mass : {0.2f, 1.0f, 50.0f}) {
        SCOPED_TRACE(mass);
        // Put together switched off, as a level's template is.
        level.SetActive(false);
        Body& load =
            Build("{layer: Item, position: [0, 2], Body: {}, BoxCollider: {size: 0.6}}", &level).Require<Body>();
        load.mass = mass;
        const Ref<Rope> loose = HangFromRope(level, {0, 5}, load, {0, 0.3f});
        level.SetActive(true);
        RunFor(10);
        EXPECT_THAT(load.Object().Position(), IsNear(Vec2(0, 2), 0.02f));

        Swipe({-1, 3.3f}, {1, 3.3f});
        // This swipe crosses the piece that is already fading. It hits, yet the counts below show
        // a single cut: a fading rope is not divided again.
        Swipe({-1, 2.7f}, {1, 2.7f});
        EXPECT_THAT(Pieces(), ElementsAre(-6, 8));
        RunFor(3.9f);
        EXPECT_THAT(load.Object().Position(), IsNear(Vec2(0, 0.315f), 0.03f));
        // After 3.9 seconds the loose piece is still fully opaque. It has faded below 0.7 at 4.7
        // seconds and is gone by 5.7, when the reference to it turns false.
        EXPECT_EQ(loose->lr->gradient.At(0).a, 1);
        for (const Ref<RopeNode>& node : loose->GetNodes()) EXPECT_LT(glm::length(node->rb->velocity), 1);
        RunFor(0.8f);
        EXPECT_LT(loose->lr->gradient.At(0).a, 0.7f);
        RunFor(1);
        EXPECT_FALSE(loose);

        Swipe({-1, 4.3f}, {1, 4.3f});
        EXPECT_THAT(Pieces(), ElementsAre(-5, 3));
        UtilEx::Clear(level);
    }
}

TEST_F(RopesTest, ALoadOnTwoRopesSwingsFromTheOneThatIsLeft) {
    Body& load = Build("{layer: Item, Body: {mass: 5}, CircleCollider: {radius: 0.3}}", &level).Require<Body>();
    HangFromRope(level, {-2, 2.5f}, load, {-0.2f, 0.25f});
    HangFromRope(level, {2, 2.5f}, load, {0.2f, 0.25f});
    RunFor(3);
    EXPECT_THAT(load.Object().Position(), IsNear(Vec2(0), 0.05f));

    // With the right rope cut, the load must keep its distance from this point, about 3.06, at
    // each step. It starts 2 to the right of it, so a swing without loss would end near x = -4;
    // the bounds demand that it passes -3 and gains no height worth noting.
    const Vec2 eye(-2, 2.31f);
    Swipe({1.1f, 3}, {1.1f, 0});
    float leftmost = 0;
    for (int step = 0; step < 300; ++step) {
        Step();
        ASSERT_NEAR(glm::distance(load.Object().Position(), eye), glm::length(eye), 0.15f) << step;
        leftmost = std::min(leftmost, load.Object().Position().x);
    }
    EXPECT_THAT(leftmost, testing::AllOf(testing::Lt(-3), testing::Gt(-4.1f)));
}

TEST_F(RopesTest, BothPiecesOfASwingingRopeKeepTheirSpeed) {
    Rope& rope = MakeRope("");
    Step(15);
    const Vec2 before = rope.GetNodes()[2]->rb->velocity;
    // Without some speed to begin with, two resting pieces would pass the comparison below.
    ASSERT_GT(glm::length(before), 0.5f);
    rope.SplitRopeAt(*rope.GetNodes()[2], false, false);
    // The new piece is the second child and holds the earlier nodes, so its node 2 stands where
    // the measured one stood.
    EXPECT_EQ(level.Child(1).Require<Rope>().GetNodes().at(2)->rb->velocity, before);
}

TEST_F(RopesTest, TheLineRunsThroughTheNodesAndASingleNodeStillShows) {
    Rope& rope = MakeRope("");
    RunFrames(20);
    EXPECT_THAT(rope.lr->points.at(5), IsNear(rope.GetNodes()[5]->Object().DrawMatrix().origin, 1e-4f));
    // Six nodes have five gaps, and the texture repeats once for each.
    EXPECT_EQ(rope.lr->repeats, 5);
    EXPECT_FALSE(rope.GetNodes()[0]->rend->Enabled());
    rope.TrimRope(0, false);
    RunFrames(1);
    // A line needs two points, so a lone node is drawn as a segment of one node's pitch, 0.2.
    ASSERT_EQ(rope.lr->points.size(), 2u);
    EXPECT_NEAR(glm::distance(rope.lr->points[0], rope.lr->points[1]), 0.2f, 1e-4f);
}

TEST_F(RopesTest, WithoutALineTheSpritesShowAndFadeAtOnce) {
    for (const char* fields : {"useLineRenderer: false", "lr: null"}) {
        const Ref<Rope> rope = MakeRope("", fields);
        const Ref<SpriteRenderer> sprite = rope->GetNodes()[3]->rend;
        EXPECT_TRUE(sprite->Enabled());
        // The 9 does not hold the fade back when there is no line: the sprite is below 0.7 after
        // half a second, and the rope is gone by 1.1.
        rope->FadeOut(1, 9);
        RunFor(0.5f);
        EXPECT_LT(sprite->color.a, 0.7f);
        RunFor(0.6f);
        EXPECT_FALSE(rope) << fields;
    }
}

TEST_F(RopesTest, BridgesFillTheGapsAndACutLeavesOneForEachJoint) {
    Rope& rope = MakeRope("fixEnd1: Fixed, fixEnd2: Fixed, spacing: 1.5", "generateStrechBridgeColliders: true");
    RunFrames(1);
    // The cast goes down between the first two nodes, where nothing but a bridge can be hit.
    EXPECT_TRUE(Physics::Linecast({0.25f, 1}, {0.25f, -1}, LayerMask::All()));
    rope.SplitRopeAt(*rope.GetNodes()[1], false, false);
    RunFrames(2);
    EXPECT_EQ(level.GetComponentsInChildren<StretchBridge>().size(), 1u);
    // Three nodes and the one bridge that is left. The cut after the second node removed the joint
    // to the third, and its bridge with it.
    EXPECT_EQ(level.GetComponentsInChildren<Collider>().size(), 4u);
}

TEST_F(RopesTest, AnAttacherPutsTheJointOnTheSideThatScoresHigher) {
    // Two equal Common sides leave the joint on the first, and jointPriority tips it to the other.
    // A rope end outranks even a Common side with priority, and between two rope ends the second
    // one gets the joint.
    const std::pair<const char*, const char*> cases[] = {
        {"attach1: {baseTarget: a, targetType: Common}, attach2: {baseTarget: b, targetType: Common}", "a"},
        {"attach1: {baseTarget: a, targetType: Common}, attach2: {baseTarget: b, targetType: Common, jointPriority: "
         "true}",
         "b"},
        {"attach2: {baseTarget: b, targetType: Common}", "b"},
        {"attach1: {baseTarget: a, targetType: Common, jointPriority: true}, attach2: {baseTarget: rope, targetType: "
         "RopeEnd1}",
         "first"},
        {"attach1: {baseTarget: rope, targetType: RopeEnd1}, attach2: {baseTarget: rope, targetType: RopeEnd2}",
         "last"},
    };
    for (const auto& [sides, receiver] : cases) {
        SceneObject& scene = Build(fmt::format(R"(
            children:
              - {{name: attacher, Attacher: {{{}}}}}
              - {{name: a, Body: {{}}}}
              - {{name: b, Body: {{}}}}
              - name: rope
                Rope: {{}}
                children: [{{name: first, prefab: prefabs/ropes/node}}, {{name: last, prefab: prefabs/ropes/node}}])",
                                               sides));
        RunFrames(1);
        const std::vector<Joint*> joints = scene.GetComponentsInChildren<Joint>();
        ASSERT_EQ(joints.size(), 1u) << sides;
        EXPECT_EQ(joints[0]->Object().Name(), receiver) << sides;
        // An attacher that has done its work removes its own object.
        EXPECT_FALSE(scene.Find("attacher"));
    }
}

TEST_F(RopesTest, OneBodyOnBothSidesIsHeldToTheWorldAndNoBodyIsAnError) {
    // Must exist before the scene runs, or the message of the failed attacher would be missed.
    const LogCapture log;
    SceneObject& scene = Build(R"(
        children:
          - {name: sign, position: [3, 2], Body: {}, BoxCollider: {}}
          - {name: bare, Rope: {}}
          - Attacher:
              attachType: Fixed
              attach1: {baseTarget: sign, targetType: Common, localOffset: [0.5, 0]}
              attach2: {baseTarget: sign, targetType: Common}
          - {name: failed, Attacher: {attach1: {baseTarget: bare, targetType: RopeEnd1}}})");
    RunFor(1);
    // A body cannot be jointed to itself, so the sign is pinned to the world and does not fall.
    // The bare rope has no nodes and hence no body at its end, which is why the other attacher
    // stays.
    EXPECT_THAT(scene.Find("sign")->Position(), IsNear(Vec2(3, 2), 0.01f));
    EXPECT_TRUE(scene.Find("failed"));
    EXPECT_TRUE(log.Contains("Failed to attach. Attacher still alive"));
}

TEST_F(RopesTest, TheJointAndItsMarkerGoWithTheLoad) {
    Body& load = Ball({0, 0}, "Item");
    SceneObject& end = HangFromRope(level, {0, 2}, load, {0, 0.25f}).GetNodes().back()->Object();
    RunFrames(5);
    // One joint leads to the previous node and one to the load. When the load is destroyed, the
    // second joint must go along with the marker, while the rope itself stays connected.
    ASSERT_EQ(end.GetComponents<Joint>().size(), 2u);
    load.Object().Destroy();
    RunFrames(3);
    EXPECT_EQ(end.GetComponents<Joint>().size(), 1u);
    EXPECT_FALSE(end.GetComponent<DummyBehaviour>());
}

}  // namespace
}  // namespace vantry
