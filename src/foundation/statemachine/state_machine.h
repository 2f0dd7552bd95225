#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <typeindex>

#include "engine/scene/component.h"

namespace vantry::Fluxtide::StateMachines {

class State;

/// Keeps one of the `State` components on its object current, and changes it after a frame's updates when asked.
class StateMachine final : public Component {
public:
    bool autoStart = true;

    void Describe(Fields& fields) override;

    /// Before the start, the first state.
    Ref<State> CurrentState() const { return currentState_; }
    void SetFirstState(Ref<State> firstState) { currentState_ = firstState; }

    /// The states on the machine's object are registered when it wakes. A second one of a type is an
    /// `InvalidArgumentError`.
    void Register(State& state);

    /// Begins the current state. Without one it logs an error and stays unstarted.
    void StartFsm();

    /// Asks for a change in the next late update; a later request replaces this one.
    /// One for a state that was never registered is logged and dropped.
    template <std::derived_from<State> T>
    void Transition() {
        nextState_ = typeid(T);
    }

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    std::map<std::type_index, Ref<State>> stateMap_;
    Ref<State> currentState_;
    std::optional<std::type_index> nextState_;
    bool running_ = false;
};

}  // namespace vantry::Fluxtide::StateMachines
