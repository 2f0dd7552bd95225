/*
 * Connects streams of values to properties of scene entities. Two stateless function objects do
 * the work, each taking the property as a template parameter with a static `Set`: one subscribes
 * and ends the stream in the property, the other returns a stream that still carries the values
 * onward. Below them, each property gets named constants of both kinds, so a new property needs
 * only a `Set` and a few lines here. The namespaces are inline, so the constants can be reached
 * directly or through the family's name.
 */
#pragma once

#include "engine/streams/observable.h"
#include "tween/properties.h"

namespace vantry::Kestrune::Glidework {

/// Ends a stream in a property: `SubscribeToLocalScale(play, object).AddTo(object)`. Nothing ties the subscription to
/// the target, and writing to a destroyed one is an error. Without `onError`, an error of the source is thrown.
template <class Property>
struct SubscribeTo {
    // `type_identity_t` keeps the handler out of template deduction: `Target` comes from the
    // target argument alone, and a lambda can then convert to the `std::function`. Without it,
    // passing a lambda would fail to deduce.
    template <class Target>
    using OnError = std::type_identity_t<std::function<void(std::exception_ptr, Target&)>>;
    // Kept out of deduction for the same reason. It differs from `OnError` in its parameters,
    // which is what lets the overloads below be told apart.
    template <class Target>
    using OnCompleted = std::type_identity_t<std::function<void(Target&)>>;

    // Returns the subscription, which the caller must manage, since nothing here ends it when the
    // target goes away. Each handler also receives the target, so it need not capture it.
    template <class V, std::derived_from<Entity> Target>
    Subscription operator()(const Observable<V>& source, Target& target, OnError<Target> onError = {},
                            OnCompleted<Target> onCompleted = {}) const {
        // The three lambdas each capture this `Ref` by value and so do not depend on the caller's
        // reference after the call returns.
        const Ref<Target> kept = target;
        ErrorHandler failed;
        // `failed` stays empty unless a handler was given. Wrapping an empty `onError` regardless
        // would make `Subscribe` see a handler, and an error of the source would end in a call of
        // an empty function instead of being thrown as it is.
        if (onError) failed = [kept, onError](std::exception_ptr error) { onError(error, *kept); };
        return source.Subscribe([kept](const V& value) { Property::Set(*kept, value); }, failed,
                                [kept, onCompleted] {
                                    // The completion lambda is passed in every case, so the test
                                    // is made here: calling an empty `std::function` throws
                                    // `std::bad_function_call`.
                                    if (onCompleted) onCompleted(*kept);
                                });
    }

    // Takes a completion handler without an error handler. A lambda with only a `Target&`
    // parameter cannot convert to `OnError`, so a third argument of that shape selects this
    // overload.
    template <class V, std::derived_from<Entity> Target>
    Subscription operator()(const Observable<V>& source, Target& target, OnCompleted<Target> onCompleted) const {
        // The empty braces become an empty `OnError`, so errors are treated as if no handler had
        // been named.
        return (*this)(source, target, {}, std::move(onCompleted));
    }
};

/// Gives a stream that writes each value into a property on its way through.
template <class Property>
struct DoTo {
    // Unlike `SubscribeTo`, this yields a stream and no subscription, so further operators can
    // follow. Its handlers are the stream's own kinds and are not given the target.
    template <class V, std::derived_from<Entity> Target>
    Observable<V> operator()(const Observable<V>& source, Target& target, ErrorHandler onError = {},
                             CompletionHandler onCompleted = {}) const {
        // The `Ref` is captured in the lambda, which lives on with the returned stream and must
        // not hold the caller's reference.
        return source.Tap([kept = Ref<Target>(target)](const V& value) { Property::Set(*kept, value); },
                          std::move(onError), std::move(onCompleted));
    }

    // Lets a completion handler be given without an empty error handler before it.
    template <class V, std::derived_from<Entity> Target>
    Observable<V> operator()(const Observable<V>& source, Target& target, CompletionHandler onCompleted) const {
        return (*this)(source, target, {}, std::move(onCompleted));
    }
};

// A scene object is its own transform, so each family of bindings has two names.

inline namespace TransformPositionExtensions {
// These are objects, not function templates, so one can be passed as an argument before the value
// and target types are known. Both types are deduced at the call, and a value that `Set` does not
// take for that target fails to compile there.
inline constexpr SubscribeTo<Properties::Position> SubscribeToPosition;
// The index picks the axis: 0 for X, 1 for Y, 2 for Z. A stream for one axis carries what `Axis`
// takes, not the whole property's value.
inline constexpr SubscribeTo<Properties::Axis<Properties::Position, 0>> SubscribeToPositionX;
inline constexpr SubscribeTo<Properties::Axis<Properties::Position, 1>> SubscribeToPositionY;
inline constexpr SubscribeTo<Properties::Axis<Properties::Position, 2>> SubscribeToPositionZ;
inline constexpr DoTo<Properties::Position> DoToPosition;
inline constexpr DoTo<Properties::Axis<Properties::Position, 0>> DoToPositionX;
inline constexpr DoTo<Properties::Axis<Properties::Position, 1>> DoToPositionY;
inline constexpr DoTo<Properties::Axis<Properties::Position, 2>> DoToPositionZ;
}  // namespace TransformPositionExtensions
namespace SceneObjectPositionExtensions = TransformPositionExtensions;

// The same eight constants over `LocalPosition`. Only the property argument differs from the
// family above, so a change of pattern has to be repeated in each family.
inline namespace TransformLocalPositionExtensions {
inline constexpr SubscribeTo<Properties::LocalPosition> SubscribeToLocalPosition;
inline constexpr SubscribeTo<Properties::Axis<Properties::LocalPosition, 0>> SubscribeToLocalPositionX;
inline constexpr SubscribeTo<Properties::Axis<Properties::LocalPosition, 1>> SubscribeToLocalPositionY;
inline constexpr SubscribeTo<Properties::Axis<Properties::LocalPosition, 2>> SubscribeToLocalPositionZ;
inline constexpr DoTo<Properties::LocalPosition> DoToLocalPosition;
inline constexpr DoTo<Properties::Axis<Properties::LocalPosition, 0>> DoToLocalPositionX;
inline constexpr DoTo<Properties::Axis<Properties::LocalPosition, 1>> DoToLocalPositionY;
inline constexpr DoTo<Properties::Axis<Properties::LocalPosition, 2>> DoToLocalPositionZ;
}  // namespace TransformLocalPositionExtensions
namespace SceneObjectLocalPositionExtensions = TransformLocalPositionExtensions;

inline namespace TransformRotationExtensions {
inline constexpr SubscribeTo<Properties::Rotation> SubscribeToRotation;
inline constexpr SubscribeTo<Properties::Axis<Properties::Rotation, 0>> SubscribeToRotationX;
inline constexpr SubscribeTo<Properties::Axis<Properties::Rotation, 1>> SubscribeToRotationY;
inline constexpr SubscribeTo<Properties::Axis<Properties::Rotation, 2>> SubscribeToRotationZ;
inline constexpr DoTo<Properties::Rotation> DoToRotation;
inline constexpr DoTo<Properties::Axis<Properties::Rotation, 0>> DoToRotationX;
inline constexpr DoTo<Properties::Axis<Properties::Rotation, 1>> DoToRotationY;
inline constexpr DoTo<Properties::Axis<Properties::Rotation, 2>> DoToRotationZ;
}  // namespace TransformRotationExtensions
namespace SceneObjectRotationExtensions = TransformRotationExtensions;

inline namespace TransformLocalRotationExtensions {
inline constexpr SubscribeTo<Properties::LocalRotation> SubscribeToLocalRotation;
inline constexpr SubscribeTo<Properties::Axis<Properties::LocalRotation, 0>> SubscribeToLocalRotationX;
inline constexpr SubscribeTo<Properties::Axis<Properties::LocalRotation, 1>> SubscribeToLocalRotationY;
inline constexpr SubscribeTo<Properties::Axis<Properties::LocalRotation, 2>> SubscribeToLocalRotationZ;
inline constexpr DoTo<Properties::LocalRotation> DoToLocalRotation;
inline constexpr DoTo<Properties::Axis<Properties::LocalRotation, 0>> DoToLocalRotationX;
inline constexpr DoTo<Properties::Axis<Properties::LocalRotation, 1>> DoToLocalRotationY;
inline constexpr DoTo<Properties::Axis<Properties::LocalRotation, 2>> DoToLocalRotationZ;
}  // namespace TransformLocalRotationExtensions
namespace SceneObjectLocalRotationExtensions = TransformLocalRotationExtensions;

inline namespace TransformLocalScaleExtensions {
inline constexpr SubscribeTo<Properties::LocalScale> SubscribeToLocalScale;
inline constexpr SubscribeTo<Properties::Axis<Properties::LocalScale, 0>> SubscribeToLocalScaleX;
inline constexpr SubscribeTo<Properties::Axis<Properties::LocalScale, 1>> SubscribeToLocalScaleY;
inline constexpr SubscribeTo<Properties::Axis<Properties::LocalScale, 2>> SubscribeToLocalScaleZ;
inline constexpr DoTo<Properties::LocalScale> DoToLocalScale;
inline constexpr DoTo<Properties::Axis<Properties::LocalScale, 0>> DoToLocalScaleX;
inline constexpr DoTo<Properties::Axis<Properties::LocalScale, 1>> DoToLocalScaleY;
inline constexpr DoTo<Properties::Axis<Properties::LocalScale, 2>> DoToLocalScaleZ;
}  // namespace TransformLocalScaleExtensions
namespace SceneObjectLocalScaleExtensions = TransformLocalScaleExtensions;

// One pair of constants serves images and canvas groups, since the second namespace is an alias of
// the first. Which targets are accepted is settled by `Properties::Fade`.
inline namespace ImageFadeExtensions {
inline constexpr SubscribeTo<Properties::Fade> SubscribeToFade;
inline constexpr DoTo<Properties::Fade> DoToFade;
}  // namespace ImageFadeExtensions
namespace CanvasGroupFadeExtensions = ImageFadeExtensions;

// The property is called `Tint`, while the constants say `Color`. This family has no second name.
inline namespace ImageColorExtensions {
inline constexpr SubscribeTo<Properties::Tint> SubscribeToColor;
inline constexpr DoTo<Properties::Tint> DoToColor;
}  // namespace ImageColorExtensions

inline namespace ImageFillAmountExtensions {
inline constexpr SubscribeTo<Properties::FillAmount> SubscribeToFillAmount;
inline constexpr DoTo<Properties::FillAmount> DoToFillAmount;
}  // namespace ImageFillAmountExtensions

}  // namespace vantry::Kestrune::Glidework
