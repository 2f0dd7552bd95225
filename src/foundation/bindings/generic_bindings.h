#pragma once

#include <cmath>
#include <optional>

#include "engine/core/quaternion.h"
#include "foundation/bindings/converters.h"
#include "foundation/bindings/filters.h"

namespace vantry::Fluxtide {

/// Every value but `OneWay` binds both ways.
enum class BindingTypes { Default = 0, OneWay = 1, TwoWay = 2 };

namespace Exceptions {

/// A two-way binding was asked for without a way to write back.
class SetterNotProvidedException : public std::logic_error {
public:
    SetterNotProvidedException() : std::logic_error("Setter has not been provided for binding") {}
};

}  // namespace Exceptions

namespace Bindings {

// These take their type from the other arguments, or from `Bind<T>`, so that a lambda or a braced list will do.
template <class T>
using Getter = std::type_identity_t<std::function<T()>>;
template <class T>
using Setter = std::type_identity_t<std::function<void(const T&)>>;
template <class T>
using FilterList = std::type_identity_t<Filters::FilterList<T>>;
template <class T1, class T2>
using Converter = std::type_identity_t<std::shared_ptr<const Converters::IConverter<T1, T2>>>;

/// One end of a binding: the values it has, and how to give it one.
template <class T>
struct Side {
    /// Observed: its value arrives at once, and then each change.
    Side(const ReactiveProperty<T>& property)
        : values(property), set([property](const T& value) { property.SetValue(value); }) {}

    /// Polled: read once a frame, never during the call that binds it.
    Side(Getter<T> getter, Setter<T> setter)
        : values(Streams::EveryFrame().Map([getter](std::int64_t) { return getter(); })), set(std::move(setter)) {}

    Observable<T> values;
    Setter<T> set;
};

/// How far apart two components of unit rotations may lie and still be one rotation: a few steps of a float near 1.
inline constexpr float kSameRotation = 1e-6f;

/// Whether a binding takes `next` for a repeat of `last`. Not-a-number repeats not-a-number, and rotations are compared
/// as rotations: q and -q are one, and a half turn read back as minus a half turn differs only by rounding. Otherwise
/// a polled side holding either would be written back every frame.
template <class T>
bool Repeats(const T& last, const T& next) {
    if constexpr (std::is_floating_point_v<T>) {
        return last == next || (std::isnan(last) && std::isnan(next));
    } else if constexpr (std::same_as<T, Quaternion>) {
        const auto near = [](const Quaternion& a, const Quaternion& b) {
            for (int i = 0; i < 4; ++i) {
                if (!(std::abs(a[i] - b[i]) <= kSameRotation) && !Repeats(a[i], b[i])) return false;
            }
            return true;
        };
        return near(last, next) || near(last, -next);
    } else if constexpr (requires {
                             typename T::value_type;
                             T::length();
                         }) {
        for (int i = 0; i < T::length(); ++i) {
            if (!Repeats(last[i], next[i])) return false;
        }
        return true;
    } else if constexpr (std::same_as<T, Color>) {
        return Repeats(last.r, next.r) && Repeats(last.g, next.g) && Repeats(last.b, next.b) && Repeats(last.a, next.a);
    } else {
        return last == next;
    }
}

/// The values of `stream` less those that repeat the one before.
template <class T>
Observable<T> DropRepeated(const Observable<T>& stream) {
    return stream.template Transform<T>([last = std::optional<T>()](const T& value, const Observer<T>& out) mutable {
        if (last && Repeats(*last, value)) return;
        last = value;
        out.OnNext(value);
    });
}

/// Keeps a target A in step with a source B, and unless one-way writes the changes of A back. Repeats are dropped in
/// each direction. The handle ends the binding; nothing else does.
namespace GenericBindings {

/// The forward direction alone.
template <class T>
Subscription Follow(Setter<T> target, const Observable<T>& source, const FilterList<T>& filters) {
    return DropRepeated(Extensions::ApplyInputFilters(source, filters)).Subscribe(std::move(target));
}

/// The binding that every `Bind` makes; `toA` and `toB` convert between the two sides.
template <class A, class B, class ToA = std::identity, class ToB = std::identity>
Subscription Join(const Side<A>& a, const Side<B>& b, BindingTypes bindingTypes, const FilterList<A>& filters,
                  ToA toA = {}, ToB toB = {}) {
    const bool oneWay = bindingTypes == BindingTypes::OneWay;
    if (!oneWay && !b.set) throw Exceptions::SetterNotProvidedException();

    const Subscription forward = Follow(a.set, b.values.Map(toA), filters);
    if (oneWay) return forward;

    const SubscriptionGroup both;
    both.Add(DropRepeated(Extensions::ApplyOutputFilters(a.values, filters)).Map(toB).Subscribe(b.set));
    both.Add(forward);
    return both.Handle();
}

template <class A, class B>
Subscription JoinConverted(const Side<A>& a, const Side<B>& b, Converter<A, B> converter, BindingTypes bindingTypes,
                           const FilterList<A>& filters) {
    return Join(
        a, b, bindingTypes, filters, [converter](const B& value) { return converter->From(value); },
        [converter](const A& value) { return converter->From(value); });
}

template <class T>
Subscription Bind(const ReactiveProperty<T>& propertyA, const ReactiveProperty<T>& propertyB, BindingTypes bindingTypes,
                  const FilterList<T>& filters = {}) {
    return Join<T, T>(propertyA, propertyB, bindingTypes, filters);
}

template <class T>
Subscription Bind(const ReactiveProperty<T>& propertyA, const ReadOnlyReactiveProperty<T>& propertyB,
                  const FilterList<T>& filters = {}) {
    return Follow(Side<T>(propertyA).set, propertyB, filters);
}

template <class T>
Subscription Bind(Getter<T> propertyAGetter, Setter<T> propertyASetter, const ReactiveProperty<T>& propertyB,
                  BindingTypes bindingTypes, const FilterList<T>& filters = {}) {
    return Join<T, T>({propertyAGetter, propertyASetter}, propertyB, bindingTypes, filters);
}

template <class T>
Subscription Bind(Setter<T> propertyASetter, const ReadOnlyReactiveProperty<T>& propertyB,
                  const FilterList<T>& filters = {}) {
    return Follow(propertyASetter, propertyB, filters);
}

template <class T>
Subscription Bind(Getter<T> propertyAGetter, Setter<T> propertyASetter, Getter<T> propertyBGetter,
                  Setter<T> propertyBSetter, BindingTypes bindingTypes, const FilterList<T>& filters = {}) {
    return Join<T, T>({propertyAGetter, propertyASetter}, {propertyBGetter, propertyBSetter}, bindingTypes, filters);
}

template <class T1, class T2>
Subscription Bind(const ReactiveProperty<T1>& propertyA, const ReactiveProperty<T2>& propertyB,
                  Converter<T1, T2> converter, BindingTypes bindingTypes, const FilterList<T1>& filters = {}) {
    return JoinConverted<T1, T2>(propertyA, propertyB, converter, bindingTypes, filters);
}

template <class T1, class T2>
Subscription Bind(Getter<T1> propertyAGetter, Setter<T1> propertyASetter, const ReactiveProperty<T2>& propertyB,
                  Converter<T1, T2> converter, BindingTypes bindingTypes, const FilterList<T1>& filters = {}) {
    return JoinConverted<T1, T2>({propertyAGetter, propertyASetter}, propertyB, converter, bindingTypes, filters);
}

template <class T1, class T2>
Subscription Bind(Getter<T1> propertyAGetter, Setter<T1> propertyASetter, Getter<T2> propertyBGetter,
                  Setter<T2> propertyBSetter, Converter<T1, T2> converter, BindingTypes bindingTypes,
                  const FilterList<T1>& filters = {}) {
    return JoinConverted<T1, T2>({propertyAGetter, propertyASetter}, {propertyBGetter, propertyBSetter}, converter,
                                 bindingTypes, filters);
}

}  // namespace GenericBindings
}  // namespace Bindings
}  // namespace vantry::Fluxtide
