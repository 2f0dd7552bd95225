/*
 * Runs a machine with two states that write their begin, update and end into one string, so the
 * order of events can be read off it. A requested transition waits for the next frame, in which
 * the current state is updated once more before it ends and the new one begins.
 */
#include "foundation/statemachine/state.h"
#include "support/engine_test.h"
#include "support/record.h"

namespace vantry::Fluxtide::StateMachines {
namespace {

template <char Letter>
class Lettered final : public State {
public:
    using State::Transition;

    /// Writes "(a" when it begins, "a" for each update and ")" when it ends.
    void WriteTo(std::string& trace) {
        // The trace is captured by reference, so it must outlive these subscriptions.
        BeginStream().Subscribe([&trace] { trace += {'(', Letter}; });
        UpdateStream().Subscribe([&trace] { trace += Letter; });
        EndStream().Subscribe([&trace] { trace += ')'; });
    }
};

using A = Lettered<'a'>;
using B = Lettered<'b'>;

class StateMachineTest : public EngineTest {
protected:
    StateMachineTest() {
        a.WriteTo(trace);
        b.WriteTo(trace);
        machine.SetFirstState(a);
    }

    std::string trace;
    SceneObject& object = SceneObject::Create("machine");
    A& a = object.AddComponent<A>();
    B& b = object.AddComponent<B>();
    StateMachine& machine = object.AddComponent<StateMachine>();
};

TEST_F(StateMachineTest, StreamsDeliverOnlyWhileTheirStateIsCurrent) {
    const auto interface = Record(b.ImmediateGuiStream());
    RunFrames(1);
    a.Transition<A>();
    // The later request replaces the earlier one, so a does not restart here.
    a.Transition<B>();
    RunFrames(2);
    b.Transition<A>();
    RunFrames(1);
    a.Transition<A>();
    RunFrames(1);
    // Frame by frame: "(aa", "a)(b", "b", "b)(a", "a)(a". The last change shows that a transition
    // to the same state ends it and begins it again.
    EXPECT_EQ(trace, "(aaa)(bbb)(aa)(a");
    EXPECT_EQ(interface.OnNextCount(), 2);

    object.DestroyNow();
    EXPECT_EQ(interface.OnCompletedCount(), 1);
}

TEST_F(StateMachineTest, ARequestMadeOnEntryStandsForTheNextFrame) {
    b.BeginStream().Subscribe([&] { b.Transition<A>(); });
    machine.Transition<B>();
    RunFrames(2);
    // Entering b does not clear the request made during its begin. In the second frame b gets one
    // update and then gives way to a.
    EXPECT_EQ(trace, "(aa)(bb)(a");
}

TEST_F(StateMachineTest, AnUnknownStateIsReportedOnceAndEndsNothing) {
    const LogCapture log;
    machine.Transition<Lettered<'z'>>();
    RunFrames(2);
    EXPECT_EQ(trace, "(aaa");
    EXPECT_EQ(log.Lines().size(), 1u);
    // The machine already has a state of type A, so a second one is refused.
    EXPECT_THROW(machine.Register(object.AddComponent<A>()), InvalidArgumentError);
}

TEST_F(StateMachineTest, StartsOnlyWhenToldAndWithAFirstState) {
    const LogCapture log;
    machine.autoStart = false;
    machine.Transition<B>();
    RunFrames(1);
    // Takes away the first state set by the fixture. Starting then logs a message and does not
    // throw, and the earlier request for b does not stand in as a first state.
    machine.SetFirstState(nullptr);
    machine.StartFsm();
    RunFrames(1);
    EXPECT_EQ(trace, "");
    EXPECT_TRUE(log.Contains("Plese assign Current State via Hierachy or call SetFirstState"));
}

}  // namespace
}  // namespace vantry::Fluxtide::StateMachines
