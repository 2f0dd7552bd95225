/*
 * Defines the callable objects that bind a label's text, font size and colour to reactive sources.
 * Text sources use `OneWayBinder`, while other sources pass through `ConvertedText`, whose
 * overloads end in `Text::Convert` with `BindingTypes::OneWay`. Colour alone also has a `Binder`
 * form, for callers that choose the binding type.
 */
#pragma once

#include "engine/widgets/label.h"
#include "foundation/bindings/binder.h"

/// Bindings of a label, plain or rich. Its text and its font size only follow their source.
namespace vantry::Fluxtide::Bindings::TextExtensions {

namespace detail {

// The cast drops the fraction, so a style size of 14.8 reads as 14.
inline int FontSize(const Label& label) {
    return static_cast<int>(label.style.size);
}
inline void SetFontSize(Label& label, int size) {
    label.style.size = static_cast<float>(size);
}

/// The forms of `BindTextTo` whose source is not text.
struct ConvertedText {
    using Filters = FilterList<std::string>;
    using Text = Binder<Label, std::string, &Label::text>;

    template <class T>
    Subscription operator()(const Ref<Label>& input, const ReactiveProperty<T>& property,
                            Converter<std::string, T> converter, const Filters& filters = {}) const {
        return Text::Convert<T>(input, property, converter, BindingTypes::OneWay, filters);
    }

    // The value type is the getter's result without reference or const, so a getter returning
    // `const int&` needs a converter for `int`.
    template <std::invocable Read, class T = std::decay_t<std::invoke_result_t<Read>>>
    Subscription operator()(const Ref<Label>& input, Read getter, Converter<std::string, T> converter,
                            const Filters& filters = {}) const {
        // The empty braces leave out the setter, since a one-way binding does not write to its
        // source.
        return Text::Convert<T>(input, {getter, {}}, converter, BindingTypes::OneWay, filters);
    }

    template <Converters::TextNumber Number>
    Subscription operator()(const Ref<Label>& input, const ReactiveProperty<Number>& property,
                            const Filters& filters = {}) const {
        // The extra argument selects the converter overload above, so this form shares its one-way
        // rule.
        return (*this)(input, property, std::make_shared<Converters::TextToNumberConverter<Number>>(), filters);
    }

    Subscription operator()(const Ref<Label>& input, const ReactiveProperty<DateTime>& property,
                            std::string dateTimeFormat, const Filters& filters = {}) const {
        return (*this)(input, property, std::make_shared<Converters::TextToDateConverter>(dateTimeFormat), filters);
    }

    Subscription operator()(const Ref<Label>& input, const ReactiveProperty<TimeSpan>& property,
                            const Filters& filters = {}) const {
        return (*this)(input, property, std::make_shared<Converters::TextToTimeSpanConverter>(), filters);
    }
};

}  // namespace detail

inline constexpr AnyOf<OneWayBinder<Label, std::string, &Label::text>, detail::ConvertedText> BindTextTo;
inline constexpr OneWayBinder<Label, int, detail::FontSize, detail::SetFontSize> BindFontSizeTo;
// The input field's `BindColorTo` passes a binding type here, so the `Binder` form has to stay.
inline constexpr AnyOf<Binder<Label, Color, &Label::color>, OneWayBinder<Label, Color, &Label::color>> BindColorTo;

}  // namespace vantry::Fluxtide::Bindings::TextExtensions
