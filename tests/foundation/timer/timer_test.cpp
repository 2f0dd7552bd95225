/*
 * Drives a TimeWatch by a hand-fed Subject and a Timer by engine frames, recording what their
 * observables emit. The watch tests need no frames, because each OnNext is one step of time. The
 * Timer tests run whole frames through EngineTest, and their expected sums leave out the first
 * frame after Start, which adds no time.
 */
#include "foundation/timer/timer.h"

#include "support/engine_test.h"
#include "support/record.h"

namespace vantry::Kestrune::Timer {
namespace {

using testing::ElementsAre;
using TimerTest = EngineTest;

// One sixteenth is exact in binary, so sums of steps can be compared with EXPECT_EQ.
constexpr float kStep = 0.0625f;

TEST_F(TimerTest, AWatchDropsPausedStepsAndARestartLeavesOneSum) {
    const Subject<float> steps;
    TimeWatch watch(steps);
    const auto times = Record(watch.TimeAsObservable());
    const auto playing = Record(watch.IsPlayingAsObservable());

    watch.Start();
    steps.OnNext(1);
    watch.Pause();
    // Dropped, since the watch is paused. The sum goes on from 1 to 3 when the next 2 arrives.
    steps.OnNext(10);
    watch.Resume();
    steps.OnNext(2);
    watch.Pause();
    watch.Start();
    steps.OnNext(4);
    // Starting a running watch reports false and then true, whereas the Start after a Pause
    // reports only true.
    watch.Start();

    EXPECT_THAT(times.OnNextValues(), ElementsAre(0, 1, 3, 0, 4, 0));
    EXPECT_THAT(playing.OnNextValues(), ElementsAre(true, false, true, false, true, false, true));
}

TEST_F(TimerTest, CountsFromTheSecondFrameAndRunsOnPastAFinishThatCanBeMoved) {
    Timer timer;
    const auto finished = Record(timer.FinishedAsObservable());
    const auto remaining = Record(timer.RemainTimeAsObservable());
    const auto elapsed = Record(timer.ElapsedTimeAsObservable());
    timer.Start(kStep);
    // The finish moves from one step to two. Of the first two frames only the second counts, so
    // one step is still left.
    timer.IncreaseTime(kStep);

    RunFrames(2, kStep);
    EXPECT_TRUE(timer.IsPlaying());
    EXPECT_EQ(finished.OnNextCount(), 0);
    RunFrames(2, kStep);

    EXPECT_FALSE(timer.IsPlaying());
    EXPECT_EQ(finished.OnNextCount(), 1);
    EXPECT_THAT(remaining.OnNextValues(), ElementsAre(kStep, kStep, 0, 0));
    EXPECT_EQ(elapsed.OnNextLastValue(), 2 * kStep);
    // Three of the four frames counted, so 2 - 3 = -1 step. The elapsed stream stopped at the
    // finish, with two steps.
    EXPECT_EQ(timer.GetRemainTime(), -kStep);
}

TEST_F(TimerTest, TheFinishHandlerMayStopAndDropTheTimer) {
    for (const float seconds : {0.f, 0.2f}) {
        auto timer = std::make_unique<Timer>();
        timer->FinishedAsObservable().Subscribe([&] {
            timer->Stop();
            // Destroys the timer from inside its own callback, so the timer may not touch its
            // members once the handler returns.
            timer.reset();
        });
        timer->Start(seconds);
        // A length of 0 finishes inside Start itself, so the pointer is already empty here. With
        // 0.2 it lives until frames run.
        EXPECT_EQ(timer == nullptr, seconds == 0);
        RunFor(0.3f);
        EXPECT_EQ(timer, nullptr);
    }
}

TEST_F(TimerTest, OnlyAnUnscaledTimerRunsWhileTimeStandsStill) {
    Timer scaled;
    Timer unscaled(std::make_shared<UnscaledTimeScheduler>());
    Time::SetScale(0);
    scaled.Start(1);
    unscaled.Start(1);
    RunFrames(3, kStep);
    EXPECT_EQ(scaled.GetElapsedTime(), 0);
    // Three frames ran and the first is not counted, which leaves two steps.
    EXPECT_EQ(unscaled.GetElapsedTime(), 2 * kStep);
}

}  // namespace
}  // namespace vantry::Kestrune::Timer
