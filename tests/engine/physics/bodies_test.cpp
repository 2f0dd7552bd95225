/*
 * Checks rigid bodies by building small scenes from text, advancing them by fixed steps and
 * comparing where things end. The early tests cover resting, waking, layers and carrying; later
 * ones cover settings changed in motion, scaling, materials and nested bodies. The last ones ask
 * for repeatable results: the same scene has to end in the same state whatever ran before it and
 * at any frame rate. A step is 0.02 s, so a velocity of 1 moves a body by 1 in 50 steps.
 */
#include "support/body_states.h"
#include "support/physics_test.h"

namespace vantry {
namespace {

using BodiesTest = PhysicsTest;

// Long enough for a dropped ball to settle and fall asleep, so that taking its support away tests
// waking and not just falling.
constexpr int kStepsToSleep = 150;

TEST_F(BodiesTest, EveryShapeRestsOnTheFloorWhetherScaledOrMirrored) {
    Floor();
    const std::pair<const char*, float> cases[] = {
        {"BoxCollider: {size: [1, 0.4]}", 0.2f},
        {"BoxCollider: {size: [0.1, 0.01], offset: [0, -0.1]}", 0.105f},
        {"CircleCollider: {radius: 0.2}, scale: 2", 0.4f},
        {"CapsuleCollider: {size: [0.4, 1]}", 0.5f},
        {"CapsuleCollider: {size: [1, 0.4], direction: Horizontal}, scale: [-1, 1]", 0.2f},
        {"PolygonCollider: {points: [[-0.5, 0.7], [0, 0], [0.5, 0.7], [0, -0.2]]}, scale: [1, -1]", 0.7f},
    };
    // The height is the distance from the object's origin to its lowest point. The thin box lies
    // 0.1 below its origin and is 0.01 thick, which gives 0.105; the polygon is flipped, so its
    // top corners at 0.7 become the feet it stands on.
    for (const auto& [shape, height] : cases) {
        SceneObject& thing = Build(fmt::format("{{position: [0, 2], Body: {{freezeRotation: true}}, {}}}", shape));
        Step(100);
        EXPECT_THAT(thing.Position(), IsNear(Vec2(0, height), 0.025f)) << shape;
        // Each shape falls at the same place, so the last one has to be gone before the next is
        // built.
        thing.DestroyNow();
    }
}

TEST_F(BodiesTest, ASleeperFallsHoweverItsSupportIsTakenAway) {
    const std::pair<const char*, std::function<void(SceneObject&, Body&)>> ways[] = {
        {"moved",
         [](SceneObject& support, Body&) {
             // The support is 2 wide, so it now begins at x = 0.3, beyond the ball's centre at 0.
             support.SetPosition({1.3f, 0});
         }},
        {"parent moved",
         [](SceneObject& support, Body&) {
             // The support's own local position does not change here; the move reaches it only
             // through its parent.
             support.Parent()->SetPosition({5, 0});
         }},
        {"deactivated", [](SceneObject& support, Body&) { support.SetActive(false); }},
        {"destroyed", [](SceneObject& support, Body&) { support.Destroy(); }},
        {"scaled to zero", [](SceneObject& support, Body&) { support.SetLocalScale(Vec2(0)); }},
        {"new layer", [](SceneObject& support, Body&) { support.SetLayer(Layers::Index("Water")); }},
        {"made a trigger", [](SceneObject& support, Body&) { support.Require<Collider>().SetTrigger(true); }},
        {"ignored", [](SceneObject& support,
                       Body& ball) { support.Require<Collider>().IgnoreCollision(ball.Object().Require<Collider>()); }},
    };
    // Each way is tried on a support without a body and on one with a kinematic body.
    for (const char* body : {"", ", Body: {type: Kinematic}"}) {
        for (const auto& [name, takeAway] : ways) {
            Restart();
            // The empty parent is there for the case that moves the support through its parent.
            SceneObject& support = Build(fmt::format("{{BoxCollider: {{size: [2, 0.2]}}{}}}", body), &Build("{}"));
            Body& ball = Ball({0, 0.4f}, "Hero");
            Step(kStepsToSleep);
            // If the ball had already slipped off, the fall below would prove nothing.
            ASSERT_GT(Height(ball), 0.3f);
            takeAway(support, ball);
            Step(40);
            EXPECT_LT(Height(ball), -1) << name << body;
        }
    }
}

TEST_F(BodiesTest, LayersAboveSixteenAreFilteredToo) {
    // Numbers 30 and 31 would be lost in a filter of 16 bits, while 15 still fits. Net lets Ghost
    // through but says nothing of Ball, so one ball falls and the other stays on top.
    WriteAsset("settings/layers.yaml",
               "{names: {Default: 0, Net: 30, Ghost: 31, Ball: 15}, passThrough: {Net: [Ghost]}}");
    // The restart comes after the file is written, so that the new layers are in force when the
    // scene is built.
    Restart();
    Build("{layer: Net, BoxCollider: {size: [9, 0.4]}}");
    Body& ghost = Ball({-1, 1}, "Ghost");
    Body& ball = Ball({1, 1}, "Ball");
    Step(50);
    EXPECT_LT(Height(ghost), -1);
    EXPECT_GT(Height(ball), 0.4f);
}

TEST_F(BodiesTest, APouredLiquidStaysInAThinCup) {
    Build(R"(
        layer: Wall
        PolygonCollider:
          points: [[-1.16, 12], [-1.16, -0.16], [1.16, -0.16], [1.16, 12], [1, 12], [1, 0], [-1, 0], [-1, 12]])");
    std::vector<SceneObject*> drops;
    for (int i = 0; i < 200; ++i) {
        drops.push_back(
            &Build("{layer: Water, Body: {mass: 0.05}, CircleCollider: {radius: 0.07, material: {friction: 0}}}"));
        // The drops lie in 20 rows of 10, spaced 0.17 apart, more than their width of 0.14, so
        // none overlap at the start. The shift of up to 0.04 keeps the columns from being
        // perfectly straight, and x stays between -0.8 and 0.77, inside the walls.
        drops.back()->SetPosition(Vec2(-0.8f + 0.02f * static_cast<float>(i % 3), 7) + Vec2(i % 10, i / 10) * 0.17f);
    }
    Step(200);
    // The inner walls are at -1 and 1 and only 0.16 thick, so a drop that was pushed through one
    // would have its centre outside this area.
    const Rect cup{{-1, 0}, {1, 4}};
    EXPECT_EQ(std::ranges::count_if(drops, [&](SceneObject* drop) { return !cup.Contains(drop->Position()); }), 0);
}

TEST_F(BodiesTest, AMovedPlatformCarriesItsRiderAndStopsWhenLeftAlone) {
    Body& platform = Build("{Body: {type: Kinematic}, BoxCollider: {size: [2, 0.4]}}").Require<Body>();
    SceneObject& rider = Build("{position: [0, 0.46], Body: {}, BoxCollider: {size: 0.5}}");
    for (int i = 0; i < 100; ++i) {
        // The target is set anew before each step: 100 moves of 0.02 make 2. During the 50 steps
        // that follow no target is given, and the platform has to stay at 2 instead of coasting
        // on.
        platform.MovePosition(platform.Object().Position() + Vec2(0.02f, 0));
        Step();
    }
    Step(50);
    EXPECT_THAT(platform.Object().Position(), IsNear(Vec2(2, 0), 1e-3f));
    // The rider is moved by contact alone, so it may slip a little and gets a wider tolerance than
    // the platform.
    EXPECT_THAT(rider.Position(), IsNear(Vec2(2, 0.46f), 0.05f));
}

TEST_F(BodiesTest, SettingsTakeEffectWhileItFalls) {
    struct Case {
        const char* name;
        std::function<void(Body&)> change;
        Vec2 travel;
    };
    // With a velocity of (1, -1), 50 steps would carry a free body by exactly that much, so each
    // expected travel shows which part of the motion the setting leaves.
    const Case cases[] = {
        {"kinematic", [](Body& body) { body.type = BodyType::Kinematic; }, {1, -1}},
        {"weightless", [](Body& body) { body.gravityScale = 0; }, {1, -1}},
        {"frozen", [](Body& body) { body.constraints = BodyConstraints::FreezePosition(); }, {0, 0}},
        {"on a rail", [](Body& body) { body.constraints.freezeY = true; }, {1, 0}},
        {"scaled to nothing", [](Body& body) { body.Object().SetLocalScale(Vec2(0)); }, {0, 0}},
    };
    for (const Case& test : cases) {
        Body& ball = Ball({0, 0});
        // The ball is already falling when the setting changes, so the change has to reach a body
        // that is in motion.
        Step(5);
        const Vec2 start = ball.Object().Position();
        // Replaces the speed gained in the fall, so that the travel does not depend on the steps
        // before.
        ball.velocity = {1, -1};
        test.change(ball);
        Step(50);
        EXPECT_THAT(ball.Object().Position() - start, IsNear(test.travel, 0.01f)) << test.name;
        ball.Object().DestroyNow();
    }
}

TEST_F(BodiesTest, ShrinksThroughZeroAndGrowsBackMirrored) {
    Floor();
    SceneObject& thing = Build(R"(
        position: [0, 1]
        Body: {}
        BoxCollider: {size: [0.6, 0.2], offset: [0.3, 0]}
        children: [{position: [0.3, 0.2], CapsuleCollider: {size: [0.1, 0.3]}}])");
    for (int i = 50; i >= -50; --i) {
        // The cube keeps the sign and lingers near zero: at `i` = 5 the scale is 0.001, at 0 it is
        // 0, and at -50 it is -1. Only x turns negative, so the object is mirrored sideways and
        // not turned upside down.
        const float scale = std::pow(static_cast<float>(i) / 50, 3.0f);
        thing.SetLocalScale({scale, std::abs(scale)});
        // Holds the object in the air while its shape changes; it falls only in the 100 steps
        // after the loop.
        thing.SetPose({0, 1}, 0);
        Step();
    }
    Step(100);
    // The offset of 0.3 is mirrored to -0.3, and a box 0.2 high that rests on the floor has its
    // centre at about 0.1.
    EXPECT_THAT(thing.Require<Collider>().Bounds().Center(), IsNear(Vec2(-0.3f, 0.11f), 0.03f));
}

TEST_F(BodiesTest, AColliderGivesItsOwnMaterialOrElseItsBodys) {
    Floor();
    Body& slider =
        Build("{position: [0, 0.26], Body: {material: {friction: 0}}, BoxCollider: {size: 0.5}}").Require<Body>();
    slider.velocity = {2, 0};
    Step(30);
    // The collider has no material yet, so the body's frictionless one applies and the speed of 2
    // is kept.
    EXPECT_NEAR(slider.velocity.x, 2, 0.01f);
    // From here the collider's own material takes precedence over the body's, and the slider comes
    // to rest.
    slider.Object().Require<Collider>().SetMaterial(PhysicsMaterial{.friction = 1});
    Step(30);
    EXPECT_NEAR(slider.velocity.x, 0, 0.01f);
}

// Also when the cart is given its body only after the others have taken a step: from then on they lie below a body.
TEST_F(BodiesTest, UnderAMovingBodyAKinematicOneRidesAndADynamicOneStays) {
    for (const bool late : {false, true}) {
        SceneObject& cart = Build(R"(
            children:
              - {name: arrow, Body: {type: Kinematic}}
              - {name: gem, Body: {gravityScale: 0}})");
        if (late) Step();
        cart.AddComponent<Body>([](Body& body) {
            body.type = BodyType::Kinematic;
            body.velocity = {1, 0};
        });
        Step(100);
        // In 100 steps at speed 1 the cart goes 2. The kinematic arrow goes with it, while the
        // dynamic gem keeps its place in the world although its parent moves away.
        EXPECT_THAT(cart.Find("arrow")->Position(), IsNear(Vec2(2, 0), 1e-3f)) << late;
        EXPECT_THAT(cart.Find("gem")->Position(), IsNear(Vec2(0, 0), 1e-3f)) << late;
        cart.DestroyNow();
    }
}

TEST_F(BodiesTest, ThePictureMovesEvenlyBetweenSteps) {
    Body& ball = Ball({0, 0});
    ball.gravityScale = 0;
    ball.velocity = {3, 0};
    RunFrames(3);
    for (int i = 0; i < 12; ++i) {
        // Reads the matrix used for drawing, not `Position`. Frames and steps differ in length, so
        // a picture that showed just the latest step would move unevenly from frame to frame.
        const float before = ball.Object().DrawMatrix().origin.x;
        RunFrames(1);
        EXPECT_NEAR(ball.Object().DrawMatrix().origin.x - before, 3 * kFrame, 1e-4f);
    }
}

// The world keeps its records of bodies side by side and hands the place of a destroyed one to the next one made. Each
// body must still follow its own object alone: those made in freed places move exactly as one made in a new place, and
// those beside them keep their own course and a move by hand.
TEST_F(BodiesTest, ABodyMadeInTheFreedPlaceOfAnotherFollowsOnlyItsOwnObject) {
    std::vector<Body*> first;
    std::vector<Body*> doomed;
    // The even ones, at x = 0, 6, 12 and 18, are destroyed; the odd ones, at 3, 9, 15 and 21, stay
    // between the gaps.
    for (int i = 0; i < 8; ++i) (i % 2 == 0 ? doomed : first).push_back(&Ball({3 * i, 0}));
    Step(5);
    for (Body* body : doomed) body->Object().DestroyNow();
    Step();

    // Four places are free and six balls are made, so at least the last two need new places. That
    // is why the last one serves as the measure for the others.
    constexpr int kMade = 6;
    const Vec2 push(3, 1);
    std::vector<Body*> made;
    for (int i = 0; i < kMade; ++i) {
        made.push_back(&Ball({100 + 3 * i, 10}));
        made.back()->velocity = push;
    }
    // A move by hand of a body that was there before has to reach that body and no other.
    first[0]->Object().SetPosition({50, 0});
    const float fallen = Height(*first[1]);
    Step(10);

    const Vec2 travel = made.back()->Object().Position() - Vec2(100 + 3 * (kMade - 1), 10);
    // Makes sure that the balls moved at all, since equal travels of zero would pass the loop
    // below.
    EXPECT_GT(travel.x, 0.5f);
    for (int i = 0; i < kMade; ++i) {
        EXPECT_EQ(made[i]->Object().Position() - Vec2(100 + 3 * i, 10), travel) << i;
        EXPECT_EQ(made[i]->velocity, made.back()->velocity) << i;
    }
    EXPECT_NEAR(first[0]->Object().Position().x, 50, 1e-4f);
    EXPECT_LT(Height(*first[1]), fallen - 0.3f);
    for (std::size_t i = 1; i < first.size(); ++i) {
        // The ones not moved by hand keep their x, 9 for the second, and fall side by side, so
        // they share one height.
        EXPECT_EQ(first[i]->Object().Position(), Vec2(static_cast<float>(6 * i + 3), Height(*first[1]))) << i;
    }
}

TEST_F(BodiesTest, ASceneEndsTheSameWhateverCameBeforeAndAtAnyFrameRate) {
    const auto play = [&](int framesPerStep) {
        SceneObject& scene = Build("{PolygonCollider: {points: [[-3, 3], [0, -1], [3, 3], [3, -2], [-3, -2]]}}");
        // Forty balls fall in 8 rows of 5 into a V-shaped bowl, where they pile up and touch, so a
        // small difference in the order of contacts would show in where they end.
        for (int i = 0; i < 40; ++i) Ball(Vec2(i % 5, i / 5) * 0.55f + Vec2(-1, 2)).Object().SetParent(&scene);
        // The frame gets shorter as the frames per step grow, so 120 steps are played in either
        // case.
        RunFrames(120 * framesPerStep, Time::kFixedDelta / static_cast<float>(framesPerStep));
        std::vector<Vec2> ends;
        for (const SceneObject* ball : scene.Children()) ends.push_back(ball->Position());
        // Clears the world, so that a second run starts with the same scene and not on top of the
        // first.
        scene.DestroyNow();
        return ends;
    };
    const std::vector<Vec2> first = play(1);
    // The second run uses the same world, after bodies have come and gone in it; the third uses a
    // fresh one with four frames to a step.
    EXPECT_EQ(play(1), first);
    Restart();
    EXPECT_EQ(play(4), first);
}

// Physics is the same on every processor and in every build (no fused multiply-adds, cmake/Toolchain.cmake), so a
// scene ends in the same bits each time: here boxes, balls, a seesaw on a hinge and a bouncing ball, in a cup. A
// change that alters physics changes this value on purpose, in the same commit, with the reason in its message;
// anything else that changes it is a fault.
TEST_F(BodiesTest, AMixedSceneEndsInItsPinnedState) {
    constexpr std::uint64_t kPinned = 0x80a46e0004925710;
    SceneObject& scene = Build(R"(
        children:
          - PolygonCollider: {points: [[-4, 4], [-3, -1], [3, -1], [4, 4], [4, -2], [-4, -2]]}
          - {name: seesaw, Body: {}, BoxCollider: {size: [4, 0.2]}, HingeJoint: {}}
          - {position: [-1.5, 1], rotation: 30, Body: {mass: 2}, BoxCollider: {size: [0.6, 0.3]}}
          - {position: [1.2, 3], Body: {material: {bounciness: 0.5}}, CircleCollider: {radius: 0.4}})");
    for (int i = 0; i < 24; ++i) {
        const Vec2 place = Vec2(i % 6, i / 6) * 0.6f + Vec2(-1.6f, 2);
        // Odd places get a ball and even ones a box. The numbers pass through text, which loses
        // nothing because fmt writes a float with enough digits to read back the same value.
        SceneObject& thing = i % 2
                                 ? Ball(place).Object()
                                 : Build(fmt::format("{{position: [{}, {}], Body: {{}}, BoxCollider: {{size: 0.35}}}}",
                                                     place.x, place.y));
        // The hash is taken over the bodies below `scene`, so a thing left outside it would not be
        // counted.
        thing.SetParent(&scene);
    }
    Step(200);
    EXPECT_EQ(HashOfStates(scene.GetComponentsInChildren<Body>()), kPinned);
}

}  // namespace
}  // namespace vantry
