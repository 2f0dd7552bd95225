#include "foundation/bindings/animator_bindings.h"

namespace vantry::Fluxtide::Bindings::AnimatorExtensions {
namespace {

enum class AfterTrigger { LeaveSource, ResetSource };

Subscription BindTrigger(const Ref<Animator>& input, AnimatorParameter parameter, const Side<bool>& source,
                         AfterTrigger after, const FilterList<bool>& filters) {
    if (after == AfterTrigger::ResetSource && !source.set) throw Exceptions::SetterNotProvidedException();
    const auto trigger = [=](bool) {
        input->SetTrigger(parameter);
        if (after == AfterTrigger::ResetSource) source.set(false);
    };
    return TiedTo(input, [&] { return GenericBindings::Follow(trigger, source.values, filters); });
}

}  // namespace

Subscription BindTriggerTo(const Ref<Animator>& input, const std::string& parameter,
                           const ReactiveProperty<bool>& property, const FilterList<bool>& filters) {
    return BindTrigger(input, parameter, property, AfterTrigger::LeaveSource, filters);
}

Subscription BindTriggerTo(const Ref<Animator>& input, const std::string& parameter, Getter<bool> getter,
                           Setter<bool> setter, BindingTypes, const FilterList<bool>& filters) {
    return BindTrigger(input, parameter, {getter, setter}, AfterTrigger::LeaveSource, filters);
}

Subscription BindTriggerTo(const Ref<Animator>& input, int parameter, const ReactiveProperty<bool>& property,
                           const FilterList<bool>& filters) {
    return BindTrigger(input, parameter, property, AfterTrigger::ResetSource, filters);
}

Subscription BindTriggerTo(const Ref<Animator>& input, int parameter, Getter<bool> getter, Setter<bool> setter,
                           const FilterList<bool>& filters) {
    return BindTrigger(input, parameter, {getter, setter}, AfterTrigger::ResetSource, filters);
}

}  // namespace vantry::Fluxtide::Bindings::AnimatorExtensions
