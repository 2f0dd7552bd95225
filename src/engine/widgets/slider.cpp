/*
 * Keeps a number within a range and, each frame, anchors the fill and the handle to its fraction
 * of that range. Pointer moves, direct sets and changed limits all go through SetValue, which
 * clamps and raises the event.
 */
#include "engine/widgets/slider.h"

namespace vantry {

void Slider::Describe(Fields& fields) {
    TrackControl::Describe(fields);
    fields("fill", fill);
    fields("value", value_);
    fields("minValue", minValue_);
    fields("maxValue", maxValue_);
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    Span(fill, 0, NormalizedValue());
    Span(handle, NormalizedValue(), NormalizedValue());
}

void Slider::SetValue(float value) {
    // The minimum wins when the limits cross: with 5 and 3 the result is 5.
    value = std::max(minValue_, std::min(value, maxValue_));
    if (std::exchange(value_, value) != value) onValueChanged(value);
}

float Slider::NormalizedValue() const {
    return maxValue_ > minValue_ ? Clamp01((value_ - minValue_) / (maxValue_ - minValue_)) : 0;
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    SetValue(value_);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    SetValue(value_);
}

}  // namespace vantry
