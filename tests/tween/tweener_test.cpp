/*
 * Runs tweens frame by frame on the stepped clock and compares the values they emit. Played drives
 * a stream to its completion, while tests of pausing and disposal record a stream and step the
 * frames themselves. Durations are multiples of kStep, so a value can be worked out for each
 * frame. Later tests bind streams to scene objects and check which parts of a placement are
 * written, and when.
 */
#include "support/engine_test.h"
#include "support/record.h"
#include "tween/bindings.h"
#include "tween/motions.h"
#include "tween/vector_extensions.h"

namespace vantry::Kestrune::Glidework {
namespace {

using namespace Tweener;
using testing::ElementsAre;

// One sixteenth is exact in binary, so adding up frame times brings no rounding that could shift a
// value to another frame.
constexpr float kStep = 0.0625f;

class TweenerTest : public EngineTest {
protected:
    /// Runs the stream to its completion.
    template <class T>
    std::vector<T> Played(const Observable<T>& stream) {
        const auto record = Record(stream);
        // The limit of 200 frames, 12.5 seconds of game time, makes a stream that does not
        // complete fail the check below instead of hanging the test.
        for (int frame = 0; frame < 200 && record.OnCompletedCount() == 0; ++frame) RunFrames(1, kStep);
        EXPECT_EQ(record.OnCompletedCount(), 1);
        return record.OnNextValues();
    }

    const Motion twoSteps = Easing::Linear(2 * kStep);
    const Motion fourSteps = Easing::Linear(4 * kStep);
};

TEST_F(TweenerTest, EveryFormOfPlayGivesItsValues) {
    using Path = std::vector<float>;
    const auto five = Stay(5.f);
    // A play gives its start on subscribing, a value for each frame, and its goal once more at the
    // end. OutBack at half time is 1.375, so a play to 8 passes through 11. The path 0, 10, 10,
    // -20 is 40 units long, so four steps cover 10 each: up to 10, then 0, -10 and -20. Plays
    // chained to a stream first pass on that stream's values.
    const std::pair<Observable<float>, Path> plays[] = {
        {Play(twoSteps), {0, 0.5f, 1, 1}},
        {Play(3.f, 3, twoSteps), {3, 3, 3, 3}},
        {Play(0.f, 2, Easing::Linear(Velocity(1 / kStep))), {0, 1, 2, 2}},
        {Play(0.f, 8, Easing::OutBack(2 * kStep)), {0, 11, 8, 8}},
        {Play(Path{0, 10, 10, -20}, fourSteps), {0, 10, 0, -10, -20, -20}},
        {Play(Path{4, 4, 4}, twoSteps), {4, 4, 4, 4}},
        {Vector1Extensions::Play(5.f, Path{6, 7}, twoSteps), {5, 6, 7, 7}},
        {PlayRelative(1.f, 2, twoSteps), {1, 2, 3, 3}},
        {Play(five, 7, twoSteps), {5, 5, 6, 7, 7}},
        {Play(five, 1, 3, twoSteps), {5, 1, 2, 3, 3}},
        {Play(five, 1, Path{3}, twoSteps), {5, 1, 2, 3, 3}},
        {Play(Stay(five, 1), Path{3}, twoSteps), {5, 5, 1, 1, 2, 3, 3}},
        {PlayRelative(five, 2, twoSteps), {5, 5, 6, 7, 7}},
        {PlayRelative(five, 0, 2, twoSteps), {5, 0, 1, 2, 2}},
        {Sleep(five, kStep), {5, 5, 5, 5}},
        {Sleep(five, kStep, 1), {5, 1, 1, 1}},
    };
    for (const auto& [play, expected] : plays) {
        // Pointwise also compares the lengths, so a missing or extra frame fails.
        EXPECT_THAT(Played(play), testing::Pointwise(testing::FloatNear(1e-4f), expected));
    }
    // A path needs a second point when no start value or source stream supplies one.
    EXPECT_THROW(Record(Play(Path{1}, twoSteps)), ArgumentOutOfRangeError);
}

TEST_F(TweenerTest, ColoursAndVectorsPlayOverTheirDistance) {
    // The distance from (0, 0) to (3, 4) is 5 and a frame covers 2.5, so the value after one frame
    // is halfway.
    EXPECT_EQ(Played(Play(Vec2(0), Vec2(3, 4), TweenMotion::Uniform(2.5f / kStep)))[1], Vec2(1.5f, 2));
    // Relative play adds all four channels without clamping, so the two alphas of 1 give 2.
    EXPECT_EQ(Played(PlayRelative(Color::White(), Color::Black(), twoSteps)).back(), (Color{1, 1, 1, 2}));
    EXPECT_THAT(Played(Vector3Extensions::Sum(Stay(std::vector<Vec3>{{1, 0, 0}, {0, 2, 0}}))),
                ElementsAre(Vec3(1, 2, 0)));
}

TEST_F(TweenerTest, JoinedPlaysKeepTheirSpeedAcrossEachJoin) {
    for (const auto& play : {PlayIn(0.f, 1, 4, Easing::InQuad(1.f)), PlayOut(0.f, 3, 4, Easing::OutQuad(1.f)),
                             PlayInOut(0.f, 1, 3, 4, Easing::InQuad(1.f), Easing::OutQuad(1.f)),
                             PlayInOut(0.f, 0.5f, 3, 4, Easing::InQuad(1.f), Easing::OutQuad(1.f))}) {
        const std::vector<float> values = Played(play);
        EXPECT_FLOAT_EQ(values.back(), 4);
        // The last value is left out: it repeats the goal, and that standstill would look like a
        // sudden stop.
        for (std::size_t i = 2; i + 1 < values.size(); ++i) {
            // The second difference over the squared step is the acceleration. A jump in speed of
            // 1 at a join would show as 1 / 0.0625 = 16, far above the limit.
            EXPECT_LT(std::abs(values[i] - 2 * values[i - 1] + values[i - 2]) / (kStep * kStep), 3);
        }
    }
    // A lead-in or middle stretch of no length must not keep the play from its goal.
    EXPECT_FLOAT_EQ(Played(PlayIn(0.f, 0, 4, twoSteps)).back(), 4);
    EXPECT_FLOAT_EQ(Played(PlayInOut(0.f, 1, 1, 4, twoSteps, fourSteps)).back(), 4);
}

TEST_F(TweenerTest, APlayFollowsItsOwnClock) {
    const auto clock = std::make_shared<PausableUnscaledScheduler>();
    const auto pausable = Record(Play(0.f, 4, fourSteps, clock));
    const auto scaled = Record(Play(0.f, 4, fourSteps));
    Time::SetScale(0);

    RunFrames(1, kStep);
    // Pausing twice checks that pauses do not add up: the single Resume below must end both.
    for (int twice = 0; twice < 2; ++twice) {
        clock->Pause();
        RunFrames(1, kStep);
    }
    clock->Resume();
    RunFrames(1, kStep);

    // The paused clock ignores the time scale and emits nothing while paused, so it gives its
    // start and two steps. The scaled play emits in all four frames, but its time stands still at
    // scale 0.
    EXPECT_THAT(pausable.OnNextValues(), ElementsAre(0, 1, 2));
    EXPECT_THAT(scaled.OnNextValues(), ElementsAre(0, 0, 0, 0, 0));
}

TEST_F(TweenerTest, BindingsWriteOnlyTheirPartOfAPlacement) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& object = SceneObject::Create("object", &parent);
    parent.SetLocalPosition({10, 0});

    // Only the first three values are used, and the 7 is ignored. The next binding then replaces y
    // alone, giving (1, 2, 5); two values are too few and throw without changing the scale.
    SubscribeToLocalScale(Stay(std::vector<float>{1, 3, 5, 7}), object);
    SubscribeToLocalScaleY(Stay(2.f), object);
    EXPECT_THROW(SubscribeToLocalScale(Stay(std::vector<float>{8, 9}), object), ArgumentOutOfRangeError);
    EXPECT_EQ(object.LocalScale3D(), Vec3(1, 2, 5));

    // Nothing is written until Played subscribes. World x = 4 under a parent at 10 then becomes
    // local x = -6, and the value is passed on.
    const auto passing = SceneObjectPositionExtensions::DoToPositionX(Stay(4.f), object);
    EXPECT_EQ(object.LocalPosition().x, 0);
    EXPECT_THAT(Played(passing), ElementsAre(4));
    EXPECT_EQ(object.LocalPosition().x, -6);
}

TEST_F(TweenerTest, ADisposedBindingWritesNothingMoreAndNeverCompletes) {
    SceneObject& stopped = SceneObject::Create("stopped");
    SceneObject& played = SceneObject::Create("played");
    std::vector<std::string> completed;
    const auto note = [&](SceneObject& target) { completed.push_back(target.Name()); };
    const auto play = Play(0.f, 4, fourSteps).TapCompleted([&] { completed.push_back("play"); });
    const Subscription subscription = SubscribeToLocalPositionX(play, stopped, note);
    // The returned subscription is dropped here, yet the binding must keep running: only Dispose
    // ends it.
    SubscribeToLocalPositionX(play, played, note);

    RunFrames(1, kStep);
    subscription.Dispose();
    // Five frames are more than the three steps the other play has left, so it completes.
    RunFrames(5, kStep);

    EXPECT_EQ(stopped.LocalPosition().x, 1);
    // "play" appears once although two bindings subscribed, since the disposed one does not reach
    // completion. It comes before "played" because the tap sits upstream of the binding's
    // callback.
    EXPECT_THAT(completed, ElementsAre("play", "played"));
}

}  // namespace
}  // namespace vantry::Kestrune::Glidework
