#pragma once

#include "engine/streams/operators.h"
#include "foundation/statemachine/state_machine.h"
#include "foundation/statemachine/triggers.h"

namespace vantry::Fluxtide::StateMachines {

/// One state of a `StateMachine` on the same object. Its behaviour is written as subscriptions, made before it first
/// begins, to streams that deliver only while it is current.
class State : public Component {
public:
    /// The machine that registered this state.
    Ref<StateMachines::StateMachine> StateMachine;

    Observable<UnitValue> BeginStream() const { return begin_; }
    Observable<UnitValue> EndStream() const { return end_; }

    Observable<UnitValue> UpdateStream() { return StateStream(update_); }
    Observable<UnitValue> FixedUpdateStream() { return StateStream(fixedUpdate_); }
    Observable<UnitValue> LateUpdateStream() { return StateStream(lateUpdate_); }
    Observable<UnitValue> DebugDrawStream() { return StateStream(DebugDrawAsObservable(this)); }
    Observable<UnitValue> ImmediateGuiStream() { return StateStream(ImmediateGuiAsObservable(this)); }

    void StateBegin() { begin_.OnNext({}); }
    void StateEnd() { end_.OnNext({}); }

protected:
    State() {
        Own(Subscription([begin = begin_, end = end_] {
            begin.OnCompleted();
            end.OnCompleted();
        }));
    }

    /// The values of `source` between each beginning of this state and its end. It completes when the state is
    /// destroyed.
    template <class T>
    Observable<T> StateStream(const Observable<T>& source) {
        return Streams::Share(Observable<T>([source, self = Ref(this)](const Observer<T>& out) {
            if (!self) return out.OnCompleted();
            const auto open = std::make_shared<bool>(false);
            self->begin_.Relay(out, [open](UnitValue) { *open = true; });
            self->end_.Relay(out, [open](UnitValue) { *open = false; });
            out.Own(source.Subscribe(
                [open, out](const T& value) {
                    if (*open) out.OnNext(value);
                },
                [out](std::exception_ptr error) { out.OnError(error); }));
        }));
    }

    /// Asks the machine to change to the state of type `T`.
    template <std::derived_from<State> T>
    void Transition() {
        StateMachine->Transition<T>();
    }

private:
    void Update() final { update_.OnNext({}); }
    void FixedUpdate() final { fixedUpdate_.OnNext({}); }
    void LateUpdate() final { lateUpdate_.OnNext({}); }

    Subject<UnitValue> begin_;
    Subject<UnitValue> end_;
    Subject<UnitValue> update_;
    Subject<UnitValue> fixedUpdate_;
    Subject<UnitValue> lateUpdate_;
};

}  // namespace vantry::Fluxtide::StateMachines
