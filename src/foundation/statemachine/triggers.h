#pragma once

#include "engine/scene/component.h"
#include "engine/streams/subject.h"

namespace vantry::Fluxtide::StateMachines {

/// Signals at one phase of every frame in which it is active, and completes when it is destroyed.
class PhaseTrigger : public Component {
public:
    Observable<UnitValue> AsObservable() const { return subject_; }

protected:
    void SignalAt(Phase phase);

private:
    void OnDestroy() override { subject_.OnCompleted(); }

    Subject<UnitValue> subject_;
};

/// Signals while each frame is drawn, in a run with the development aids on.
class ObservableDebugDrawTrigger final : public PhaseTrigger {
    void Awake() override;
};

/// Signals while the interface is laid out, the moment for controls that are declared anew in every frame.
class ObservableImmediateGuiTrigger final : public PhaseTrigger {
    void Awake() override { SignalAt(Phase::Layout); }
};

inline namespace ObservableTriggerExtensions {

/// The signals of the component's object; for a missing or destroyed one, a stream that completes at once.
Observable<UnitValue> DebugDrawAsObservable(Ref<Component> component);
Observable<UnitValue> ImmediateGuiAsObservable(Ref<Component> component);

template <class T>
T& GetOrAddComponent(SceneObject& object) {
    T* found = object.GetComponent<T>();
    return found ? *found : object.AddComponent<T>();
}

}  // namespace ObservableTriggerExtensions
}  // namespace vantry::Fluxtide::StateMachines
