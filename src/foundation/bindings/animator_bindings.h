#pragma once

#include "engine/animator/animator.h"
#include "foundation/bindings/binder.h"

/// Bindings of an animator. A parameter (by name or id), layer, hint or goal comes right after the animator:
/// `BindFloatTo(animator, "pace", property, BindingTypes::OneWay)`.
namespace vantry::Fluxtide::Bindings::AnimatorExtensions {

namespace detail {

template <class T, T Animator::Reach::*Member>
T& OfGoal(Animator& animator, IkGoal ikGoal) {
    return animator.Goal(ikGoal).*Member;
}

template <class T, T Animator::Reach::*Member>
using GoalBinder = Binder<Animator, T, OfGoal<T, Member>, nullptr, IkGoal>;

}  // namespace detail

inline constexpr Binder<Animator, bool, &Animator::applyRootMotion> BindRootMotionTo;
/// The root's position or its rotation, as the source's type says.
inline constexpr AnyOf<Binder<Animator, Vec3, &Animator::rootPosition>,
                       Binder<Animator, Quaternion, &Animator::rootRotation>>
    BindRootPositionTo;
inline constexpr Binder<Animator, bool, &Animator::fireEvents> BindFireEventsTo;
inline constexpr Binder<Animator, bool, &Animator::stabilizeFeet> BindStabilizeFeetTo;
inline constexpr Binder<Animator, float, &Animator::speed> BindSpeedTo;

inline constexpr Binder<Animator, bool, &Animator::Bool, nullptr, AnimatorParameter> BindBoolTo;
inline constexpr Binder<Animator, float, &Animator::Float, nullptr, AnimatorParameter> BindFloatTo;
inline constexpr Binder<Animator, int, &Animator::Int, nullptr, AnimatorParameter> BindIntTo;
inline constexpr Binder<Animator, float, &Animator::LayerWeight, nullptr, int> BindLayerWeightTo;

inline constexpr Binder<Animator, Vec3, &Animator::HintPosition, nullptr, IkHint> BindIkHintPositionTo;
inline constexpr detail::GoalBinder<Vec3, &Animator::Reach::position> BindIkPositionTo;
inline constexpr detail::GoalBinder<Quaternion, &Animator::Reach::rotation> BindIkRotationTo;
inline constexpr detail::GoalBinder<float, &Animator::Reach::positionWeight> BindIkPositionWeightnTo;
inline constexpr detail::GoalBinder<float, &Animator::Reach::rotationWeight> BindIkRotationWeightTo;

/// By name: sets the trigger for the source's first value and for every change, to true and to false alike.
/// It is always one-way, so `setter` and `bindingType` have no effect.
Subscription BindTriggerTo(const Ref<Animator>& input, const std::string& parameter,
                           const ReactiveProperty<bool>& property, const FilterList<bool>& filters = {});
Subscription BindTriggerTo(const Ref<Animator>& input, const std::string& parameter, Getter<bool> getter,
                           Setter<bool> setter, BindingTypes bindingType, const FilterList<bool>& filters = {});

/// By id: also writes false into the source each time, which is itself a change when the source was true.
Subscription BindTriggerTo(const Ref<Animator>& input, int parameter, const ReactiveProperty<bool>& property,
                           const FilterList<bool>& filters = {});
Subscription BindTriggerTo(const Ref<Animator>& input, int parameter, Getter<bool> getter, Setter<bool> setter,
                           const FilterList<bool>& filters = {});

}  // namespace vantry::Fluxtide::Bindings::AnimatorExtensions
