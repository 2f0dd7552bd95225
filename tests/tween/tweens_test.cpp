#include "tween/tweens.h"

#include "support/engine_test.h"

namespace vantry {
namespace {

using testing::ElementsAre;

constexpr float kStep = 0.0625f;

class TweensTest : public EngineTest {
protected:
    Tween Slide(float toX, int steps) {
        return Tweens::MoveLocal(object, {toX, 0}, static_cast<float>(steps) * kStep).Eased(Ease::Linear);
    }

    /// The object's x after each of the coming frames.
    std::vector<float> Trace(int frames) {
        std::vector<float> trace;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1, kStep);
            trace.push_back(object.LocalPosition().x);
        }
        return trace;
    }

    SceneObject& object = SceneObject::Create("object");
    int calls = 0;
    const Action count = [this] { ++calls; };
};

TEST_F(TweensTest, StartsFromTheValueAtTheEndOfItsDelayAndCompletesOnce) {
    const Tween tween = Slide(8, 2).Delayed(2 * kStep).Then(count);
    RunFrames(1, kStep);
    object.SetLocalPosition({4, 0});
    EXPECT_THAT(Trace(4), ElementsAre(4, 6, 8, 8));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweensTest, LoopsBackAndForthWhileTimeStandsStill) {
    Time::SetScale(0);
    Slide(2, 2).Looped(4, LoopStyle::Yoyo).Unscaled().Then(count);
    EXPECT_THAT(Trace(9), ElementsAre(1, 2, 1, 0, 1, 2, 1, 0, 0));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweensTest, ASequencePlaysItsPartsInTurnInEveryRound) {
    Sequence(object)
        .Call(count)
        .Append(Slide(2, 2))
        .Join(Tweens::Rotate(object, 90, kStep))
        .Wait(kStep)
        .Append(Slide(6, 2))
        .Call(count)
        .Looped(2);
    EXPECT_THAT(Trace(11), ElementsAre(1, 2, 2, 4, 0, 1, 2, 2, 4, 6, 6));
    EXPECT_EQ(object.LocalRotation(), 90);
    EXPECT_EQ(calls, 4);
}

TEST_F(TweensTest, OneLongFrameSkipsNoPartOfASequence) {
    Sequence(object)
        .Append(Tweens::Scale(object, Vec2(3), 0.013f).Then(count))
        .Append(Tweens::Move(object, Vec2(5), 0.017f).Then(count))
        .Then(count);
    RunFrames(1, kStep);
    EXPECT_EQ(object.LocalScale(), Vec2(3));
    EXPECT_EQ(object.Position(), Vec2(5));
    EXPECT_EQ(calls, 3);
}

TEST_F(TweensTest, StopsByTagByTargetAndWithEither) {
    SceneObject& tag = SceneObject::Create("tag");
    SceneObject& doomed = SceneObject::Create("doomed");
    Slide(4, 4).Tagged(tag).Then(count);
    Tweens::Rotate(object, 90, 1).Tagged(doomed).Then(count);
    Tweens::Scale(object, Vec2(2), 1).Then(count);
    Tweens::Scale(doomed, Vec2(2), 1).Then(count);
    const Tween survivor = Sequence(tag).Append(Tweens::Move(doomed, Vec2(1), 1).Then(count));
    RunFrames(1, kStep);

    doomed.DestroyNow();
    EXPECT_EQ(Tweens::Stop(object), 2);
    RunFrames(2, kStep);
    EXPECT_TRUE(survivor.IsPlaying());
    EXPECT_EQ(Tweens::Stop(tag), 1);
    RunFor(2);

    EXPECT_EQ(object.LocalPosition().x, 1);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweensTest, OverlappingPunchesSwingBothWaysAndLeaveNoTrace) {
    float largest = 1;
    float smallest = 1;
    Tweens::PunchScale(object, Vec2(0.1f), 0.5f);
    for (int frame = 0; frame < 90; ++frame) {
        if (frame == 25) Tweens::PunchScale(object, Vec2(0.1f), 0.5f);
        RunFrames(1);
        if (frame < 25) largest = std::max(largest, object.LocalScale().x);
        smallest = std::min(smallest, object.LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.1f, 0.005f);
    EXPECT_LT(smallest, 0.98f);
    EXPECT_NEAR(object.LocalScale().x, 1, 1e-5);
}

}  // namespace
}  // namespace vantry
