/*
 * Finds or adds a trigger on the given component's object and hands out its stream, which the
 * trigger feeds in one phase of the frame.
 */
#include "foundation/statemachine/triggers.h"

#include "engine/core/environment.h"
#include "engine/core/service.h"
#include "engine/streams/sources.h"

namespace vantry::Fluxtide::StateMachines {
namespace {

template <class Trigger>
Observable<UnitValue> SignalsOf(const Ref<Component>& component) {
    return component ? GetOrAddComponent<Trigger>(component->Object()).AsObservable() : Streams::Empty<UnitValue>();
}

}  // namespace

void PhaseTrigger::SignalAt(Phase phase) {
    // Activity is checked at each signal, so a disabled trigger skips frames without ending the
    // stream.
    OnFrame(phase, [this] {
        if (IsActiveAndEnabled()) subject_.OnNext({});
    }).AddTo(*this);
}

void ObservableDebugDrawTrigger::Awake() {
    // Outside debug nothing is scheduled, and the stream stays silent until destruction completes
    // it.
    if (Service<Environment>().debug) SignalAt(Phase::Draw);
}

Observable<UnitValue> ObservableTriggerExtensions::DebugDrawAsObservable(Ref<Component> component) {
    return SignalsOf<ObservableDebugDrawTrigger>(component);
}

Observable<UnitValue> ObservableTriggerExtensions::ImmediateGuiAsObservable(Ref<Component> component) {
    return SignalsOf<ObservableImmediateGuiTrigger>(component);
}

}  // namespace vantry::Fluxtide::StateMachines
