#pragma once

#include "engine/core/ref.h"
#include "foundation/bindings/generic_bindings.h"

namespace vantry::Fluxtide::Bindings {

/// Makes a binding that ends when `input` is destroyed. If it is gone already, nothing is bound.
template <class Input, class Make>
Subscription TiedTo(const Ref<Input>& input, Make make) {
    if (!input) return {};
    const Subscription binding = make();
    if (!input) binding.Dispose();  // the first write destroyed it
    return input ? binding.AddTo(*input) : binding;
}

/// Something that is not in the scene ties a binding to nothing; the binding keeps it alive.
template <class Input, class Make>
Subscription TiedTo(const std::shared_ptr<Input>&, Make make) {
    return make();
}

/// Binds one property of an `Input`, of type T, to a source. `Get` and `Set` are the property's accessors; without
/// `Set`, what `Get` gives is assigned to. A `Key` says which of several like properties is meant.
///
///     ToggleExtensions::BindToggleTo(toggle, soundOn, BindingTypes::TwoWay);
template <class Input, class T, auto Get, auto Set = nullptr, class... Key>
struct Binder {
    using Handle = std::conditional_t<std::derived_from<Input, Entity>, Ref<Input>, std::shared_ptr<Input>>;

    /// The property as the target of a binding.
    static Side<T> SideOf(const Handle& input, Key... key) {
        return {[=]() -> T { return std::invoke(Get, *input, key...); },
                [=](const T& value) {
                    if constexpr (std::is_null_pointer_v<decltype(Set)>) {
                        std::invoke(Get, *input, key...) = value;
                    } else {
                        std::invoke(Set, *input, key..., value);
                    }
                }};
    }

    /// To an observed source.
    Subscription operator()(const Handle& input, Key... key, const ReactiveProperty<T>& property,
                            BindingTypes bindingType, const FilterList<T>& filters = {}) const {
        return Join(input, key..., property, bindingType, filters);
    }

    /// To a polled source. Only a one-way binding can do without `setter`.
    Subscription operator()(const Handle& input, Key... key, Getter<T> getter, Setter<T> setter,
                            BindingTypes bindingType, const FilterList<T>& filters = {}) const {
        return Join(input, key..., {getter, setter}, bindingType, filters);
    }

    static Subscription Join(const Handle& input, Key... key, const Side<T>& source, BindingTypes bindingType,
                             const FilterList<T>& filters) {
        return TiedTo(input,
                      [&] { return GenericBindings::Join(SideOf(input, key...), source, bindingType, filters); });
    }

    /// To a source of another type.
    template <class B>
    static Subscription Convert(const Handle& input, const Side<B>& source, Converter<T, B> converter,
                                BindingTypes bindingType, const FilterList<T>& filters) {
        return TiedTo(input, [&] {
            return GenericBindings::JoinConverted(SideOf(input), source, converter, bindingType, filters);
        });
    }
};

/// The forward direction alone, to a read-only or reactive property or to a getter.
template <class Input, class T, auto Get, auto Set = nullptr>
struct OneWayBinder {
    Subscription operator()(const Ref<Input>& input, const ReadOnlyReactiveProperty<T>& property,
                            const FilterList<T>& filters = {}) const {
        return TiedTo(input, [&] {
            return GenericBindings::Bind(Binder<Input, T, Get, Set>::SideOf(input).set, property, filters);
        });
    }

    Subscription operator()(const Ref<Input>& input, Getter<T> getter, const FilterList<T>& filters = {}) const {
        return Binder<Input, T, Get, Set>::Join(input, {getter, {}}, BindingTypes::OneWay, filters);
    }
};

/// Several binders under one name.
template <class... Binders>
struct AnyOf : Binders... {
    using Binders::operator()...;
};

}  // namespace vantry::Fluxtide::Bindings
