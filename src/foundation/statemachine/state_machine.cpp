#include "foundation/statemachine/state_machine.h"

#include "engine/core/log.h"
#include "foundation/statemachine/state.h"

namespace vantry::Fluxtide::StateMachines {

void StateMachine::Describe(Fields& fields) {
    fields("autoStart", autoStart);
    fields("currentState", currentState_);
}

void StateMachine::Register(State& state) {
    if (!stateMap_.emplace(typeid(state), state).second) {
        throw InvalidArgumentError(state.Path() + ": a state of this type is already registered");
    }
    state.StateMachine = this;
}

void StateMachine::StartFsm() {
    if (!currentState_) return Log::Error("Plese assign Current State via Hierachy or call SetFirstState");
    running_ = true;
    currentState_->StateBegin();
}

void StateMachine::Awake() {
    for (State* state : Object().GetComponents<State>()) Register(*state);
}

void StateMachine::Start() {
    if (autoStart) StartFsm();
}

void StateMachine::LateUpdate() {
    if (!running_ || !nextState_) return;
    // Taken first, so that a request made by the ending or the beginning state stands for the next frame.
    const auto next = stateMap_.find(*std::exchange(nextState_, std::nullopt));
    if (next == stateMap_.end() || !next->second)
        return Log::Error("{}: the requested state is not registered", Path());

    if (currentState_) currentState_->StateEnd();
    currentState_ = next->second;
    if (currentState_) currentState_->StateBegin();  // ending may have destroyed the object
}

}  // namespace vantry::Fluxtide::StateMachines
