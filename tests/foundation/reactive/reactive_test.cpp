/*
 * Subscribes recording observers to the reactive sources and operators and checks which values,
 * completions and errors each one hears, and when. Order matters throughout: subscribing before or
 * after a value decides between live delivery, replay and nothing. Sources driven by a routine
 * advance as frames run, while subjects deliver during the call that feeds them.
 */
#include "foundation/reactive/empty_behavior_subject.h"
#include "foundation/reactive/observable_ex.h"
#include "foundation/reactive/pause_observable.h"
#include "foundation/reactive/subject_property.h"
#include "foundation/reactive/tense.h"
#include "support/engine_test.h"
#include "support/record.h"

namespace vantry::Fluxtide {
namespace {

using namespace ObservableEx;
using testing::ElementsAre;
using testing::IsEmpty;
using ReactiveTest = EngineTest;

/// Counts up from 1, and says goodbye once it is cancelled.
FrameStep Count(Observer<int> observer, Subscription token) {
    // The lambda keeps its own copies of observer and token, and its count lasts from frame to
    // frame. It checks the token itself, completes the observer once when cancelled and returns
    // false to stop being run.
    return [=, count = 0]() mutable {
        token.IsDisposed() ? observer.OnCompleted() : observer.OnNext(++count);
        return !token.IsDisposed();
    };
}

TEST_F(ReactiveTest, ASubjectPropertyAnnouncesEveryAssignmentAndReplaysNone) {
    const SubjectProperty<int> property;
    const auto early = Record(property);
    // Changes the value silently: nobody is told, and the property still reports having no value.
    property.SetInternalValue(3);
    EXPECT_EQ(property.Value(), 3);
    EXPECT_FALSE(property.HasValue());

    property.SetValue(5);
    const ISubjectProperty<int>& shared = property;
    // Assigning the same 5 again is announced again, since equal values are not filtered out.
    shared.OnNext(5);
    EXPECT_TRUE(property.HasValue());
    EXPECT_THAT(early.OnNextValues(), ElementsAre(5, 5));
    EXPECT_THAT(Record(property).OnNextValues(), IsEmpty());
}

TEST_F(ReactiveTest, ThePerFrameSourceLeavesEndingToItsRoutine) {
    const TestObserver<int> record;
    const Subscription subscription = FromMicroCoroutineWithInitialValue(Count, 0).Subscribe(record);
    // The initial value arrives during the subscription, before a frame has run.
    EXPECT_THAT(record.OnNextValues(), ElementsAre(0));
    RunFrames(2);
    subscription.Dispose();
    // Disposing does not cut the routine off. Its next step sees the disposed token and completes
    // the observer, and no 3 is delivered.
    RunFrames(2);
    EXPECT_THAT(record.OnNextValues(), ElementsAre(0, 1, 2));
    EXPECT_EQ(record.OnCompletedCount(), 1);

    // A subscriber with handlers hears the farewell as well.
    int farewells = 0;
    FromMicroCoroutineWithInitialValue(Count, 0).Subscribe([](int) {}, {}, [&] { ++farewells; }).Dispose();
    RunFrames(2);
    EXPECT_EQ(farewells, 1);

    // This variant also takes its first step while subscribing, so 1 is there without a frame.
    EXPECT_THAT(Record(FromCoroutineWithInitialValue(Count, 0)).OnNextValues(), ElementsAre(0, 1));
    EXPECT_THROW(Record(FromMicroCoroutineWithInitialValue(Count, 0, FramePass{3})), InvalidArgumentError);
}

TEST_F(ReactiveTest, ASubscriberThatThrowsEndsItsPerFrameSubscription) {
    const LogCapture log;
    const Subscription subscription = FromMicroCoroutineWithInitialValue(Count, 0).Subscribe([](int value) {
        // The initial 0 passes, so the exception comes from a frame step and not from Subscribe.
        if (value > 0) throw InvalidOperationError("broken");
    });
    RunFrames(3);
    EXPECT_TRUE(subscription.IsDisposed());
    // Three frames ran but one exception escaped, so the subscription ended with the first throw.
    EXPECT_EQ(TakeEscapedExceptions(), 1);
}

TEST_F(ReactiveTest, CachesReplayWhatCameAfterTheFirstSubscription) {
    const Subject<int> source;
    const auto latest = Cache(source.StartWith(9));
    const auto all = CacheAll(source);
    const auto first = Record(latest);
    // Subscribing starts the collecting. Without it the values 1 and 2 would be lost, as the
    // source does not replay them.
    Record(all);
    source.OnNext(1);
    source.OnNext(2);
    const auto second = Record(latest);
    source.OnCompleted();

    // The 9 is sent while the first subscription is still being made, so it is not delivered.
    EXPECT_THAT(first.OnNextValues(), ElementsAre(1, 2));
    EXPECT_EQ(first.OnCompletedCount(), 1);
    // Cache replays just the latest value, whereas CacheAll below gives a late subscriber the
    // whole series and the completion.
    EXPECT_THAT(second.OnNextValues(), ElementsAre(2));
    const auto late = Record(all);
    EXPECT_THAT(late.OnNextValues(), ElementsAre(1, 2));
    EXPECT_EQ(late.OnCompletedCount(), 1);
    EXPECT_EQ(all.Value(), 2);
}

TEST_F(ReactiveTest, SmallOperators) {
    const auto numbers = Returns<int>({0, 1, 2});
    const auto parity = [](int value) { return value % 2; };
    // The value is judged by its remainder but passed on unchanged: 0 and 2 have remainder 0, the
    // default.
    EXPECT_THAT(Record(IsDefault(numbers, parity)).OnNextValues(), ElementsAre(0, 2));
    EXPECT_THAT(Record(IsNotDefault(numbers)).OnNextValues(), ElementsAre(1, 2));
    EXPECT_THAT(Record(Loop(numbers, 2)).OnNextValues(), ElementsAre(0, 1, 2, 0, 1, 2));
    EXPECT_THAT(Record(Loop(numbers, 0)).OnNextValues(), IsEmpty());
    // Maps 10 to 20 onto 0 to 1: 15 gives 0.5, while 5 and 25 would give -0.5 and 1.5 and are held
    // at the ends.
    EXPECT_THAT(Record(Range(Returns<float>({5, 15, 25}), 10, 20)).OnNextValues(), ElementsAre(0, 0.5f, 1));
}

TEST_F(ReactiveTest, AShutValveHoldsTheLatestValuesUntilItOpens) {
    const Subject<int> source;
    const Subject<bool> valve;
    // The valve starts shut and at most two values are held, so the 1 is pushed out by the 3.
    const auto record = Record(PauseObservable<int>(source, valve, false, 2));
    for (int value : {1, 2, 3}) source.OnNext(value);
    source.OnCompleted();
    EXPECT_THAT(record.OnNextValues(), IsEmpty());
    // The completion waits behind the held values and follows them once the valve opens.
    EXPECT_EQ(record.OnCompletedCount(), 0);
    valve.OnNext(true);
    EXPECT_THAT(record.OnNextValues(), ElementsAre(2, 3));
    EXPECT_EQ(record.OnCompletedCount(), 1);

    // With the valve open from the start, values pass straight through even though none may be
    // held.
    const auto open = Record(PauseObservable<int>(Returns<int>({4, 5}), Subject<bool>(), true, 0));
    EXPECT_THAT(open.OnNextValues(), ElementsAre(4, 5));
}

TEST_F(ReactiveTest, AnEmptyBehaviorSubjectReplaysItsLatestAndEndsWithAnySubscription) {
    const EmptyBehaviorSubject<int> subject;
    const auto early = Record(subject);
    subject.OnNext(1);
    const TestObserver<int> late;
    // The late observer gets the replayed 1. Disposing its subscription ends the subject for
    // everybody, so the early one never hears the 2.
    subject.Subscribe(late).Dispose();
    subject.OnNext(2);
    EXPECT_THAT(early.OnNextValues(), ElementsAre(1));
    EXPECT_THAT(late.OnNextValues(), ElementsAre(1));
}

TEST_F(ReactiveTest, EachListenerHearsItsOwnPhase) {
    const TenseSubject<float> subject;
    const auto doing = Record(WhenDo(subject));
    const auto done = Record(WhenDid(subject));
    Do(subject, 0.5f);
    Will(subject, 1.f);
    // A listener receives the bare value of its own phase; the other phases pass it by.
    Did(subject, 0.25f);
    EXPECT_THAT(doing.OnNextValues(), ElementsAre(0.5f));
    EXPECT_THAT(done.OnNextValues(), ElementsAre(0.25f));

    const TenseSubject<> bare;
    const auto coming = Record(WhenWill(bare));
    Will(bare);
    Did(bare);
    EXPECT_EQ(coming.OnNextCount(), 1);
    bare.Dispose();
    // Announcing a phase on a disposed subject throws and is not ignored.
    EXPECT_THROW(Do(bare), ObjectDisposedError);
}

}  // namespace
}  // namespace vantry::Fluxtide
