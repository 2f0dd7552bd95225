/*
 * Declares the binding objects for images, toggles, scroll bars, scroll views, sliders and input
 * fields, grouped in one namespace per widget so that names such as `BindValueTo` can recur. Most
 * are plain `Binder` instances that name either one widget member or a getter and setter pair.
 * Sources of another type go through `Convert` with a converter, and an input field's colour is
 * passed on to the binding of its label.
 */
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_bar.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "foundation/bindings/text_bindings.h"

/// Bindings of widgets. `Binder` has the two forms that each comes in.
namespace vantry::Fluxtide::Bindings {

namespace ImageExtensions {

/// Follows a double-precision source.
struct NarrowedFillAmount {
    // Filters take `float`, the type of the fill amount, although the source holds `double`. The
    // direction is fixed, so a narrowed value is not written back over the more precise source.
    Subscription operator()(const Ref<Image>& input, const ReactiveProperty<double>& property,
                            const FilterList<float>& filters = {}) const {
        return Binder<Image, float, &Image::fillAmount>::Convert<double>(
            input, property, std::make_shared<Converters::DoubleToFloatConverter>(), BindingTypes::OneWay, filters);
    }
};

inline constexpr AnyOf<OneWayBinder<Image, float, &Image::fillAmount>, NarrowedFillAmount> BindFillAmountTo;

}  // namespace ImageExtensions

namespace ToggleExtensions {
// The state is written through `SetIsOn`, so whatever that setter does also happens when the
// source changes.
inline constexpr Binder<Toggle, bool, &Toggle::IsOn, &Toggle::SetIsOn> BindToggleTo;
}

namespace ScrollBarExtensions {
inline constexpr Binder<ScrollBar, float, &ScrollBar::size> BindSizeTo;
// Unlike the size and the step count, the value goes through accessors; naming a field here would
// bypass `SetValue`.
inline constexpr Binder<ScrollBar, float, &ScrollBar::Value, &ScrollBar::SetValue> BindValueTo;
inline constexpr Binder<ScrollBar, int, &ScrollBar::numberOfSteps> BindStepsTo;
}  // namespace ScrollBarExtensions

namespace ScrollRectExtensions {
inline constexpr Binder<ScrollView, float, &ScrollView::decelerationRate> BindDecelerationRateTo;
inline constexpr Binder<ScrollView, float, &ScrollView::elasticity> BindElasticityTo;
inline constexpr Binder<ScrollView, bool, &ScrollView::horizontal> BindHorizontalTo;
inline constexpr Binder<ScrollView, bool, &ScrollView::vertical> BindVerticalTo;
}  // namespace ScrollRectExtensions

namespace SliderExtensions {
inline constexpr Binder<Slider, float, &Slider::Value, &Slider::SetValue> BindValueTo;
inline constexpr Binder<Slider, float, &Slider::MaxValue, &Slider::SetMaxValue> BindMaxValueTo;
inline constexpr Binder<Slider, float, &Slider::MinValue, &Slider::SetMinValue> BindMinValueTo;
// Sets the same slider through its normalized accessors, so it is a separate binding from
// `BindValueTo`, not a conversion of it.
inline constexpr Binder<Slider, float, &Slider::NormalizedValue, &Slider::SetNormalizedValue> BindNormalizedValueTo;
}  // namespace SliderExtensions

namespace InputFieldExtensions {

using TextBinder = Binder<InputField, std::string, &InputField::Text, &InputField::SetText>;

/// Shows a number as text; a text that is no number is written back as 0.
struct NumberBinder {
    // Unlike the number form for labels, this one takes the direction from the caller, because a
    // field's text can also be the source of a change. Filters work on the text, not on the
    // number.
    template <Converters::TextNumber Number>
    Subscription operator()(const Ref<InputField>& input, const ReactiveProperty<Number>& property,
                            BindingTypes bindingType, const FilterList<std::string>& filters = {}) const {
        return TextBinder::Convert<Number>(
            input, property, std::make_shared<Converters::TextToNumberConverter<Number>>(), bindingType, filters);
    }
};

// Only text has a getter and setter form here, as `NumberBinder` accepts nothing but a property.
inline constexpr AnyOf<TextBinder, NumberBinder> BindTextTo;
inline constexpr Binder<InputField, Color, &InputField::caretColor> BindCaretColorTo;

/// Binds the colour of the field's label, until either is destroyed.
inline Subscription BindColorTo(const Ref<InputField>& input, const ReactiveProperty<Color>& property,
                                BindingTypes bindingType, const FilterList<Color>& filters = {}) {
    // The inner binding targets the label, so `TiedTo` adds the field's own lifetime. The lambda
    // captures the parameters by reference and must therefore run before this function returns.
    // The `TextExtensions` qualifier selects the label's binder instead of this function.
    return TiedTo(input, [&] { return TextExtensions::BindColorTo(input->textLabel, property, bindingType, filters); });
}

inline Subscription BindColorTo(const Ref<InputField>& input, Getter<Color> getter, Setter<Color> setter,
                                BindingTypes bindingType, const FilterList<Color>& filters = {}) {
    return TiedTo(input,
                  [&] { return TextExtensions::BindColorTo(input->textLabel, getter, setter, bindingType, filters); });
}

}  // namespace InputFieldExtensions
}  // namespace vantry::Fluxtide::Bindings
