/*
 * Sets an animator's trigger from a bool source, in one direction. The overloads differ in how the
 * source is given and in what follows a trigger: those that take a name leave the source alone,
 * and those that take an id write false back. BindTrigger does the work for them all, sorting out
 * the values that arrive while it subscribes and tying the binding to the animator's life.
 */
#include "foundation/bindings/animator_bindings.h"

namespace vantry::Fluxtide::Bindings::AnimatorExtensions {
namespace {

enum class AfterTrigger { LeaveSource, ResetSource };

Subscription BindTrigger(const Ref<Animator>& input, AnimatorParameter parameter, const Side<bool>& source,
                         AfterTrigger after, const FilterList<bool>& filters) {
    // Checked before anything is bound, so a missing setter fails at the call and not at the first
    // value.
    if (after == AfterTrigger::ResetSource && !source.set) throw Exceptions::SetterNotProvidedException();
    const auto trigger = [=](bool) {
        input->SetTrigger(parameter);
        if (after == AfterTrigger::ResetSource) source.set(false);
    };
    // The source's present value arrives while the call subscribes, and so does the false written after it: that one
    // belongs to no change of the source, and must not set the trigger a second time.
    const auto subscribing = std::make_shared<bool>(true);
    // If the source holds true, that value passes and uses up the first flag, and the false
    // written back during the same call is dropped. Once subscribing is cleared, every value
    // passes. The flags are shared pointers because the filter outlives this call and has to see
    // that change.
    const Observable<bool> values = source.values.Filter([subscribing, first = std::make_shared<bool>(true)](bool) {
        return !*subscribing || std::exchange(*first, false);
    });
    // Capturing by reference is enough here, since TiedTo runs this lambda before it returns, or
    // not at all when the animator is gone.
    const Subscription binding = TiedTo(input, [&] { return GenericBindings::Follow(trigger, values, filters); });
    *subscribing = false;
    return binding;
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
