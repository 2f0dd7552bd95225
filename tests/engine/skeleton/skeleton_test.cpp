/*
 * Drives one jointed doll through its animations and checks notices, mixing, placement and skins,
 * then checks the reading of skeleton files and curves. The fixture writes the art and a skeleton,
 * starts the doll on Walk, and records starts, ends and events in one list. Tests move time with
 * RunFrames, RunFor or Advance and compare that list or the arm's pose. One test also goes through
 * the shipped skeletons, looking for parts that no skin draws.
 */
#include <set>

#include "engine/core/assets.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_view.h"
#include "support/engine_test.h"

namespace vantry {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Root takes index 0, so the one bone listed in the rig comes next.
constexpr int kArm = 1;
constexpr const char* kRig = R"(art: doll
unit: 10
bones: {arm: [root, 0, -10]}
slots: {arm: arm, tool: arm}
)";

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        const auto art = [this](const std::string& name, const std::vector<std::string>& ids) {
            std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">)";
            // The rectangle begins at the arm's pivot (0, -10) and lies evenly about its height,
            // so a turn swings it like a hand from one end.
            for (const auto& id : ids) svg += "<rect id='" + id + "' x='0' y='-12' width='30' height='4'/>";
            WriteAsset("art/" + name + ".svg", svg + "</svg>");
        };
        art("doll", {"arm", "arm-old", "axe"});
        art("doll_red", {"arm", "axe"});
        WriteAsset("skeletons/doll.yaml", std::string(kRig) + R"(
skins:
  Plain: {}
  Red: doll_red
  Old: {suffix: -old}
  Armed: {parts: {tool: axe}}
  RedArmed: [Red, Armed]
  OldArmed: [Old, Armed]
animations:
  Walk: {duration: 1, arm.x: 10, events: {0: Left, 0.5: Right}}
  Swing: {duration: 1, mix: 0.5, arm.x: 30, events: {0.25: Hit, 1: Done}}
  Point: {duration: 0, arm.rotate: 90}
  Spin: {duration: 1, arm.rotate: [0, 360]}
)");
        doll = &Build("SkeletonView: {skeleton: doll, animation: Walk}").Require<SkeletonView>();
        // Added after the build, so the start of Walk is not in the list.
        doll->onStart.Add([this](const std::string& name) { heard.push_back("start " + name); });
        doll->onComplete.Add([this](const std::string& name) { heard.push_back("end " + name); });
        doll->onEvent.Add([this](const std::string& name) { heard.push_back(name); });
    }

    BonePose Arm() const { return doll->CurrentPose().bones[kArm]; }

    SkeletonView* doll = nullptr;
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, NoticesComeOnceALapAtAnyFrameRateWithNothingDrawn) {
    for (const int frames : {24, 72, 346}) {
        doll->Initialize();
        // Initialize starts the animation again and announces it, which is not part of what is
        // counted.
        heard.clear();
        RunFrames(frames, 2.4f / frames);
        // In 2.4 seconds Walk passes 0, 0.5, 1, 1.5 and 2. The end of a lap comes before the event
        // at 0 of the next.
        EXPECT_THAT(heard, ElementsAre("Left", "Right", "end Walk", "Left", "Right", "end Walk", "Left")) << frames;
    }
}

TEST_F(SkeletonTest, AnAnimationPlayedOnceEndsOnceAndStaysCurrent) {
    doll->SetAnimation(0, "Swing", false);
    doll->timeScale = 0;
    doll->Advance(5);
    // With time stopped, the start is announced but not even a long step brings an event.
    EXPECT_THAT(heard, ElementsAre("start Swing"));
    doll->timeScale = 2;
    // Doubled, this is the full second of Swing, so the event on its last moment comes too.
    // Further time and setting the same name again add nothing.
    doll->Advance(0.5f);
    doll->Advance(5);
    doll->SetAnimationName("Swing");
    EXPECT_THAT(heard, ElementsAre("start Swing", "Hit", "Done", "end Swing"));
    EXPECT_EQ(doll->AnimationName(), "Swing");
}

TEST_F(SkeletonTest, QueuedAnimationsWaitForTheEndAndSettingForgetsThem) {
    doll->AddAnimation(0, "Point", true);
    doll->AddAnimation(0, "Swing", false);
    RunFor(1.1f);
    // Walk loops, but gives way at the end of its lap. Point lasts 0 seconds, so it starts and
    // ends at once even though it was queued as looping, and Swing is just 0.1 seconds in, before
    // its Hit.
    EXPECT_THAT(heard, ElementsAre("Left", "Right", "end Walk", "start Point", "end Point", "start Swing"));

    doll->AddAnimation(0, "Walk", true);
    doll->SetAnimation(0, "Spin", false);
    RunFor(3);
    EXPECT_EQ(doll->AnimationName(), "Spin");
}

TEST_F(SkeletonTest, AListenerThatReplacesTheAnimationSilencesTheRestOfIt) {
    doll->onEvent.Add([this](const std::string&) {
        doll->SetAnimation(0, "Spin", false);
        doll->Initialize();
    });
    doll->Advance(5);
    // The step covers five laps of Walk, but the rest of its notices are dropped once the first
    // listener call has replaced it. The second start comes from Initialize.
    EXPECT_THAT(heard, ElementsAre("Left", "start Spin", "start Spin"));
}

TEST_F(SkeletonTest, MixesBlendPosesAndHigherTracksOverrideOnlyWhatTheyKey) {
    doll->Advance(0.4f);
    doll->SetAnimation(0, "Swing", false);
    doll->SetAnimation(1, "Point", false);
    doll->Advance(0.125f);
    // After 0.125 of the 0.5 seconds of mixing, a quarter of the way from 10 to 30 is done. Track
    // 1 keys just the turn, so x comes through from below.
    EXPECT_FLOAT_EQ(Arm().x, 15);
    EXPECT_FLOAT_EQ(Arm().rotate, 90);
    // Walk passes 0.5 while it fades out, but an animation being replaced no longer sends events.
    EXPECT_THAT(heard, testing::Not(testing::Contains("Right")));

    doll->SetEmptyAnimation(1, 1);
    doll->Advance(0.5f);
    EXPECT_FLOAT_EQ(Arm().x, 30);
    // Half of the one-second fade to nothing is over, so half of the 90 degrees is left.
    EXPECT_FLOAT_EQ(Arm().rotate, 45);
}

TEST_F(SkeletonTest, AFullTurnDoesNotUnwindInTheMix) {
    doll->SetAnimation(0, "Spin", false);
    doll->Advance(1);
    doll->SetAnimation(0, "Swing", false);
    doll->Advance(0.25f);
    // Halfway from 360 to 0 would be 180 as plain numbers; both are the same direction, so the arm
    // must not move.
    EXPECT_FLOAT_EQ(Arm().rotate, 0);
}

TEST_F(SkeletonTest, PartsTurnClockwiseAboutTheirPivotAndMirrorWithTheFacing) {
    constexpr float kRasterMargin = 0.3f;
    doll->SetScaleX(-1);
    // Walk shifts the arm by 10 and the part is 30 long, so it reaches 40 / 10 = 4 units, to the
    // left when mirrored.
    EXPECT_NEAR(doll->LocalBounds().min.x, -4, kRasterMargin);
    doll->SetAnimation(0, "Point", false);
    doll->Advance(1);
    // The pivot is 1 unit up. Turned clockwise, the part of 3 units hangs from there to 1 - 3 =
    // -2.
    EXPECT_NEAR(doll->LocalBounds().min.y, -2, kRasterMargin);
    EXPECT_NEAR(doll->LocalBounds().max.y, 1, kRasterMargin);
}

TEST_F(SkeletonTest, SkinsStackOverTheSharedArt) {
    const std::array<std::string, 3> cases[] = {{"Plain", "doll#arm", ""},
                                                {"RedArmed", "doll_red#arm", "doll_red#axe"},
                                                {"OldArmed", "doll#arm-old", "doll#axe"}};
    for (const auto& [skin, arm, tool] : cases) {
        doll->SetSkin(skin);
        EXPECT_EQ(doll->SlotSprite("arm"), Sprite(arm)) << skin;
        EXPECT_EQ(doll->SlotSprite("tool"), Sprite(tool)) << skin;
    }
}

TEST_F(SkeletonTest, UnknownNamesAreRefused) {
    EXPECT_THROW(doll->SetAnimation(0, "Fly", true), InvalidArgumentError);
    // The refused name must leave the running animation as it was.
    EXPECT_EQ(doll->AnimationName(), "Walk");
    EXPECT_THROW(Build("SkeletonView: {skeleton: doll, skin: Blue}"), AssetError);
    EXPECT_THROW(Build("SkeletonView: {skeleton: doll, animation: Fly}"), AssetError);
}

TEST_F(SkeletonTest, FaultsInAFileGiveItsLine) {
    for (const char* fault :
         {"animations: {A: {duration: 1, leg.x: 1}}", "animations: {A: {duration: 1, arm.z: 1}}",
          "animations: {A: {duration: 1, arm.x: {0.5: 1, 0.2: 2}}}",
          "animations: {A: {duration: 1, arm.x: [1 bouncy]}}", "animations: {A: {duration: 1, arm.squash: 0}}",
          "animations: {A: {duration: 1, events: {2: Late}}}", "animations: {A: {like: A}}", "skins: {A: [A]}",
          "skins: {A: no_such_art}"}) {
        // Each fault stands on the line after the rig, including the references of an animation or
        // a skin to itself.
        EXPECT_THAT([&] { SkeletonData::Read(Node::Parse(std::string(kRig) + fault, "bad.yaml")); },
                    ThrowsMessage<AssetError>(HasSubstr("bad.yaml:5")))
            << fault;
    }
}

TEST_F(SkeletonTest, EveryPartOfAShippedSkeletonIsDrawnInSomeSkin) {
    for (const std::string& file : Assets::List("skeletons")) {
        const SkeletonData data = SkeletonData::Read(Assets::Document(file));
        std::set<std::string> undrawn(data.parts.begin() + 1, data.parts.end());
        // A skeleton without skins is checked once with an empty one, so its own art is still
        // looked at.
        for (const Skin& skin : data.skins.empty() ? std::vector<Skin>(1) : data.skins) {
            Skin worn = data.art;
            worn.Add(skin);
            for (const std::string& part : data.parts) {
                // Measuring fails on an element that paints nothing, as drawing it would.
                if (const Sprite sprite = worn.Find(part); sprite && sprite.Size().x > 0) undrawn.erase(part);
            }
        }
        EXPECT_THAT(undrawn, testing::IsEmpty()) << file;
    }
}

TEST(CurveTest, SmoothKeysNeverOvershootAndCyclesKeepMovingAtTheSeam) {
    const Curve uneven = Curve::Read(Node::Parse("{0: 0, 0.1: 9, 0.9: 10, 1: 10}", "curve"), 1);
    // The steep rise to 9 before a nearly flat stretch tempts a smooth curve to swing above 10 and
    // come back, which would show as a fall between samples.
    for (float time = 0; time < 1; time += 0.01f) EXPECT_LE(uneven.At(time), uneven.At(time + 0.01f));

    const Curve cycle = Curve::Read(Node::Parse("[0, 1, 0, -1, 0]", "curve"), 4);
    // The keys lie 1 second apart. Across the seam the neighbours are -1 at 3 and 1 at 1, a slope
    // of 1, so 0.01 seconds move the value by about 0.01; a curve that rested at its ends would
    // barely move.
    EXPECT_NEAR(cycle.At(0.01f), 0.01f, 0.001f);
    EXPECT_NEAR(cycle.At(3.99f), -0.01f, 0.001f);
}

}  // namespace
}  // namespace vantry
