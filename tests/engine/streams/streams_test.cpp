/*
 * Pushes values into streams by hand or by running frames, then compares what subscribers heard
 * and in what order. Record appends values and a completion mark to one list, so a single expected
 * list shows timing, duplicates and endings together. Timed streams advance through RunFrames and
 * RunFor; at the default step, 30 frames make half a second.
 */
#include "engine/streams/operators.h"
#include "engine/streams/reactive_collection.h"
#include "engine/streams/reactive_property.h"
#include "support/engine_test.h"

namespace vantry {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StreamsTest : public EngineTest {
protected:
    static constexpr int kCompleted = -1;

    Subscription Record(const Observable<int>& stream) {
        // The empty error handler leaves an error unhandled, so it is thrown back out of OnError.
        return stream.Subscribe([this](int value) { heard.push_back(value); }, {},
                                [this] { heard.push_back(kCompleted); });
    }

    std::vector<int> heard;
    Subject<int> subject;
};

TEST_F(StreamsTest, SubscribersMayJoinLeaveAndDestroyTheSubjectWhileBeingNotified) {
    auto owned = std::make_unique<Subject<int>>();
    Subscription second;
    owned->Subscribe([&](int value) {
        // On 1 the second subscriber is disposed before its turn, so 99 is not heard, and the
        // newcomer misses the 1 already under way. On 2 the subject is destroyed first, yet the
        // newcomer still hears it. The early return keeps Record off the destroyed subject.
        if (value == 2) return owned.reset();
        second.Dispose();
        Record(*owned);
    });
    second = Record(owned->MapTo(99));

    owned->OnNext(1);
    owned->OnNext(2);

    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(StreamsTest, AFinishedSubjectTellsNewcomersAndAnUnhandledErrorIsThrown) {
    subject.OnCompleted();
    subject.OnNext(1);
    EXPECT_TRUE(Record(subject).IsDisposed());
    EXPECT_THAT(heard, ElementsAre(kCompleted));

    const Subject<int> failing;
    Record(failing.Filter([](int) { return true; }));
    EXPECT_THROW(failing.OnError(std::make_exception_ptr(NotSupportedError("no"))), NotSupportedError);
}

TEST_F(StreamsTest, DisposalReleasesWhatTheHandlersHold) {
    auto held = std::make_shared<int>();
    const std::weak_ptr watch = held;
    const auto chain = Streams::Share(Streams::Repeat(Streams::Debounce(subject, 1).First()));
    // Moving leaves the handler as sole owner. The chain outlives the subscription, so the object
    // expires only if no operator keeps a disposed handler.
    const Subscription subscription = chain.Subscribe([held = std::move(held)] {});
    subject.OnNext(1);
    subscription.Dispose();

    subject.OnNext(2);
    RunFrames(1);
    Record(chain);

    EXPECT_TRUE(watch.expired());
}

TEST_F(StreamsTest, DebouncePassesOnlyTheNewestValueAfterAQuietSpell) {
    Record(Streams::Debounce(subject, 0.5f));
    subject.OnNext(1);
    RunFrames(29);
    // Restarts the wait. At the check below, 58 frames have passed since the 1, yet it stays
    // unheard; the 2 comes through on its own 30th frame.
    subject.OnNext(2);
    RunFrames(29);
    EXPECT_THAT(heard, IsEmpty());
    RunFrames(1);
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(StreamsTest, RepeatOfAnImmediateSourceNeitherRecursesNorOutlastsItsSubscriber) {
    // Repeating by nested calls would go 200'000 deep here. The filter passes just the final sum.
    Record(Streams::Repeat(Streams::Just(1), 200'000).Scan(std::plus<int>()).Filter([](int sum) {
        return sum == 200'000;
    }));
    Record(Streams::Repeat(Streams::Just(7)).First());
    EXPECT_THAT(heard, ElementsAre(200'000, kCompleted, 7, kCompleted));
}

TEST_F(StreamsTest, ShareConnectsOnceAndAgainAfterEveryoneHasLeft) {
    int connections = 0;
    // Defer runs at connection time, which gives 10, then 20 on reconnecting. The second
    // subscriber joins a live connection and misses the 10.
    const auto shared = Streams::Share(Streams::Defer([&] { return subject.StartWith(++connections * 10); }));
    const Subscription first = Record(shared);
    const Subscription second = Record(shared);
    subject.OnNext(1);
    first.Dispose();
    subject.OnNext(2);
    second.Dispose();
    subject.OnNext(3);
    Record(shared);
    EXPECT_THAT(heard, ElementsAre(10, 1, 1, 2, 20));
}

TEST_F(StreamsTest, RoutinesStepInOrderAndOneThatThrowsLeavesAlone) {
    const LogCapture log;
    RunEachFrame(FramePass::EndOfFrame, [&] { return heard.push_back(4), false; });
    RunEachFrame(FramePass::Update, [&] {
        // Registered during the Update pass, this waits for the next frame, so its 5 follows the 4
        // from EndOfFrame.
        RunEachFrame(FramePass::Update, [&] { return heard.push_back(5), false; });
        return heard.push_back(2), false;
    });
    // Throwing ends a routine just as returning false does: three frames yield one exception.
    RunEachFrame(FramePass::Update, []() -> bool { throw InvalidOperationError("broken"); });
    RunEachFrame(FramePass::Update, [&] { return heard.push_back(3), false; });
    RunEachFrame(FramePass::FixedUpdate, [&] { return heard.push_back(1), false; });

    RunFrames(3, 0.03f);

    EXPECT_THAT(heard, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(TakeEscapedExceptions(), 1);
}

TEST_F(StreamsTest, TimedStreamsEndWithTheirOwner) {
    SceneObject& owner = SceneObject::Create("owner");
    Record(Streams::EveryFrame().Map([](std::int64_t count) { return static_cast<int>(count); })).AddTo(owner);
    // Due after about six frames, so it is still pending when the owner is destroyed after three.
    Record(Streams::After(0.1f).MapTo(99)).AddTo(owner);
    RunFrames(3);
    owner.DestroyNow();
    RunFor(1);
    EXPECT_THAT(heard, ElementsAre(0, 1));
}

TEST_F(StreamsTest, APropertyReplaysItsValueAndAnnouncesOnlyChanges) {
    const ReactiveProperty<int> property(1);
    Record(property);
    for (const int value : {1, 2, 2, 3}) property.SetValue(value);
    property.Dispose();
    EXPECT_THAT(heard, ElementsAre(1, 2, 3, kCompleted));
}

TEST_F(StreamsTest, ACollectionRefusesAnIndexOutsideIt) {
    const ReactiveCollection<int> list({1});
    EXPECT_THROW(list.Insert(2, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(list.Replace(1, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(list.RemoveAt(-1), ArgumentOutOfRangeError);
    EXPECT_THAT(list.Items(), ElementsAre(1));
}

}  // namespace
}  // namespace vantry
