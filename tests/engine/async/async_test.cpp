/*
 * Checks how coroutines, timers, futures and events behave over simulated frames. Small coroutines
 * count their steps or return a value, and the tests advance time with `RunFrames` and `RunFor`,
 * then compare the counts. Much of it concerns lifetime: what ends with deactivation, what ends
 * with destruction, and what a waiter gets on failure or cancellation.
 */
#include "engine/async/future.h"
#include "support/engine_test.h"

namespace vantry {
namespace {

class Host final : public Component {};

Routine CountFrames(int* count) {
    while (true) {
        ++*count;
        co_await NextFrame();
    }
}

// Waits half a second before it looks at `value`, so a negative one fails late, while a cancelled
// token can end the wait early.
Task<int> Slowly(int value, CancellationToken token = {}) {
    co_await Seconds(0.5f).OrCancel(token);
    if (value < 0) throw std::runtime_error("negative");
    co_return value;
}

Routine Sum(int* sum) {
    const int first = co_await Slowly(1);
    const Future<int> worker = RunOnWorker([] { return 10; });
    const int second = co_await worker;
    *sum = first + second;
}

Routine DeactivateOwnHost(Ref<SceneObject> object, int* steps) {
    object->SetActive(false);
    object->SetActive(true);
    ++*steps;
    co_await NextFrame();
    ++*steps;
}

using AsyncTest = EngineTest;

TEST_F(AsyncTest, RoutinesEndWithDeactivationAndSpawnedWorkWithDestruction) {
    SceneObject& parent = SceneObject::Create("parent");
    auto& host = SceneObject::Create("host", &parent).AddComponent<Host>();
    int routine = 0, spawned = 0, timer = 0, disposed = 0;
    host.StartRoutine(CountFrames(&routine));
    Spawn(host, CountFrames(&spawned));
    After(host, 1, [&] { ++timer; });
    Subscription([&] { ++disposed; }).AddTo(host);
    RunFrames(2);
    // The count is 3 after two frames because a routine runs up to its first wait as soon as it
    // starts.
    EXPECT_EQ(routine, 3);

    parent.SetActive(false);
    // Started under an inactive parent, this routine never counts, not even after the parent is
    // active again. So `routine` stays at 3 while the spawned work goes on from 3 to 5.
    host.StartRoutine(CountFrames(&routine));
    parent.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(std::tuple(routine, spawned, disposed), std::tuple(3, 5, 0));

    parent.DestroyNow();
    // Two seconds are longer than the timer's one, so `timer` would be 1 if the timer had outlived
    // its host.
    RunFor(2);
    EXPECT_EQ(std::tuple(spawned, timer, disposed), std::tuple(5, 0, 1));
}

TEST_F(AsyncTest, ARoutineThatEndsItsOwnHostRunsOnToItsNextWait) {
    auto& host = SceneObject::Create("host").AddComponent<Host>();
    int steps = 0;
    host.StartRoutine(DeactivateOwnHost(host.Object(), &steps));
    RunFrames(3);
    // Deactivation ends the routine, but the code up to its next wait still runs, which gives the
    // one step. Reactivating the host does not bring the rest back.
    EXPECT_EQ(steps, 1);
}

TEST_F(AsyncTest, WaitsFollowScaledTime) {
    int scaled = 0, unscaled = 0;
    Time::SetScale(0.5f);
    Spawn(WaitThen(Seconds(0.5f), [&] { scaled = static_cast<int>(Time::FrameCount()); }));
    Spawn(WaitThen(UnscaledSeconds(0.5f), [&] { unscaled = static_cast<int>(Time::FrameCount()); }));
    RunFor(2);
    // At half speed, 0.5 scaled seconds last one real second, which is 60 frames; 0.5 unscaled
    // seconds last 30.
    EXPECT_EQ(std::pair(scaled, unscaled), std::pair(60, 30));
}

TEST_F(AsyncTest, ResultsErrorsAndCancellationReachWhoeverWaits) {
    int sum = 0;
    const CancellationSource cancellation;
    const Subscription summing = Spawn(Sum(&sum));
    const Future<int> failing = Launch(Slowly(-1));
    const Future<int> cancelled = Launch(Slowly(1, cancellation.Token()));
    cancellation.Cancel();
    // One frame is enough for the cancellation to arrive, whereas the failing task still has most
    // of its half second to wait.
    RunFrames(1);
    EXPECT_THROW(cancelled.Get(), CancelledError);
    EXPECT_FALSE(failing.IsDone());

    RunFor(1);
    EXPECT_EQ(sum, 11);
    EXPECT_TRUE(summing.IsDisposed());
    EXPECT_THROW(failing.Get(), std::runtime_error);
}

TEST_F(AsyncTest, ListenersMayChangeTheListWhileItIsCalled) {
    Event<int> event;
    std::vector<int> heard;
    event.Add([&](int value) {
        // The listener clears the list that holds it and then still uses its captures, so the
        // event has to keep a listener alive while it runs. The second listener is dropped before
        // its turn, and the new one first hears the next event: 1, then 20.
        event.Clear();
        event.Add([&](int next) { heard.push_back(next * 10); });
        heard.push_back(value);
    });
    event.Add([&](int) { heard.push_back(-1); });
    event(1);
    event(2);
    EXPECT_THAT(heard, testing::ElementsAre(1, 20));
}

}  // namespace
}  // namespace vantry
