/*
 * Checks that joints hold under load, let go when they should, respect their limits and survive
 * cloning. Chain() builds a hanging chain out of separate bodies, each hinged to the one before
 * it, and two tests load or cut it. The others use small scenes written as text. All of them let
 * gravity act for a number of steps and then judge positions and angles within a tolerance.
 */
#include "engine/scene/instantiate.h"
#include "support/physics_test.h"

namespace vantry {
namespace {

constexpr int kLinks = 12;
constexpr float kLinkLength = 0.25f;
constexpr float kChainLength = kLinks * kLinkLength;

class JointsTest : public PhysicsTest {
protected:
    /// A chain that starts at the origin, pinned there, and runs off at `degrees` to its last child, the load.
    static SceneObject& Chain(float degrees, float loadMass) {
        SceneObject& chain = Build(fmt::format("{{layer: Rope, rotation: {}}}", degrees));
        Body* previous = nullptr;
        // Makes one more child than there are links: children 0 to 11 are links with centres at
        // 0.125, 0.375 and so on, and child 12 is the load at the chain's end, 3 units out.
        for (int i = 0; i <= kLinks; ++i) {
            SceneObject& link =
                Build("{layer: Rope, Body: {}, BoxCollider: {size: [0.25, 0.1]}, HingeJoint: {}}", &chain);
            link.SetLocalPosition({(static_cast<float>(i) + (i < kLinks ? 0.5f : 0)) * kLinkLength, 0});
            if (i < kLinks) link.Require<Joint>().anchor = {-kLinkLength / 2, 0};
            // The first link gets null, which pins it to the world at the origin. After the loop
            // previous is the load's body.
            link.Require<Joint>().connectedBody = std::exchange(previous, &link.Require<Body>());
        }
        previous->mass = loadMass;
        return chain;
    }
};

TEST_F(JointsTest, AChainKeepsItsLengthUnderAnyLoad) {
    for (const float mass : {10.0f, 100.0f, 1000.0f}) {
        for (const float degrees : {-90.0f, -30.0f}) {
            SceneObject& chain = Chain(degrees, mass);
            float longest = 0;
            float widestGap = 0;
            for (int step = 0; step < 250; ++step) {
                Step();
                longest = std::max(longest, glm::length(chain.Child(kLinks).Position()));
                // Stops short of the load, whose centre is only half a link from the last link's.
                for (int i = 1; i < kLinks; ++i) {
                    widestGap =
                        std::max(widestGap, glm::distance(chain.Child(i).Position(), chain.Child(i - 1).Position()));
                }
            }
            EXPECT_LT(longest, kChainLength * 1.01f) << mass << " at " << degrees;
            EXPECT_LT(widestGap, kLinkLength * 1.1f) << mass << " at " << degrees;
            chain.DestroyNow();
        }
    }
}

TEST_F(JointsTest, TheLoadFallsWhenALinkOrAJointGoes) {
    const std::function<void(SceneObject&)> ways[] = {
        [](SceneObject& link) { link.DestroyNow(); },
        [](SceneObject& link) { link.SetActive(false); },
        [](SceneObject& link) { link.Require<Joint>().Destroy(); },
    };
    for (const auto& sever : ways) {
        SceneObject& chain = Chain(-90, 20);
        // Taken before the cut, as removing child 5 may shift the children after it. Child(4)
        // comes earlier and keeps its place.
        const SceneObject& load = chain.Child(kLinks);
        Step(150);
        sever(chain.Child(5));
        Step(50);
        // A null connectedBody pins to the world, so a joint that lost its partner must not be
        // taken for one of those, or the load would stay hanging.
        EXPECT_LT(load.Position().y, -kChainLength - 4);
        EXPECT_NEAR(chain.Child(4).Position().y, -4.5f * kLinkLength, 0.02f);
        chain.DestroyNow();
    }
}

TEST_F(JointsTest, AFixedJointHoldsAndAHingeStopsAtItsLimit) {
    SceneObject& fixed =
        Build("{position: [5, 0], rotation: 20, Body: {}, BoxCollider: {}, FixedJoint: {anchor: [-0.5, 0]}}");
    SceneObject& hinged = Build(R"(
        scale: 2
        Body: {}
        BoxCollider: {}
        HingeJoint: {anchor: [-0.5, 0], useLimits: true, lowerAngle: -30, upperAngle: 5})");
    Step(100);
    EXPECT_THAT(fixed.Position(), IsNear(Vec2(5, 0), 0.01f));
    EXPECT_NEAR(fixed.Rotation(), 20, 1);
    // Gravity turns the box clockwise about its left end until the lower limit stops it. At scale
    // 2 the anchor lies 1 unit from the centre, at (-1, 0).
    EXPECT_NEAR(hinged.Rotation(), -30, 2.1f);
    EXPECT_THAT(hinged.ToWorld({-0.5f, 0}), IsNear(Vec2(-1, 0), 0.01f));
}

TEST_F(JointsTest, ACloneIsJoinedWithinItselfAndKeepsRestAnglesAndOutsideHolds) {
    SceneObject& scene = Build(R"(
        children:
          - {name: hook, Body: {type: Kinematic}}
          - name: arm
            layer: Rope
            children:
              - name: upper
                position: [0.5, 0]
                Body: {}
                BoxCollider: {size: [1, 0.2]}
                HingeJoint: {connectedBody: hook, anchor: [-0.5, 0], useLimits: true, lowerAngle: -20}
              - name: lower
                position: [1.5, 0]
                Body: {}
                BoxCollider: {size: [1, 0.2]}
                HingeJoint: {connectedBody: upper, anchor: [-0.5, 0], useLimits: true, lowerAngle: -20})");
    Step(100);
    SceneObject& source = *scene.Find("arm");
    const Vec2 drooped = source.Find("lower")->Position();
    SceneObject& copy = Instantiate(source, {.parent = &scene});
    // With the source gone, a copied joint still tied to the source's upper would let lower fall.
    source.DestroyNow();
    scene.Find("hook")->Require<Body>().velocity = {0, 1};
    Step(100);
    // The hook rises 1 unit a second for 100 steps of 0.02, so 2 units. Had the copy taken its
    // drooped pose as the new rest, each joint could sag a further 20 degrees.
    EXPECT_THAT(copy.Find("lower")->Position(), IsNear(drooped + Vec2(0, 2), 0.08f));
}

}  // namespace
}  // namespace vantry
