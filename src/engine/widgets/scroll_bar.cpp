/*
 * Turns a pointer position on a track into a value, and the value into the handle's span.
 */
#include "engine/widgets/scroll_bar.h"

namespace vantry {

void ScrollBar::Describe(Fields& fields) {
    TrackControl::Describe(fields);
    fields("value", value_);
    fields("size", size);
    fields("numberOfSteps", numberOfSteps);
}

void ScrollBar::LateUpdate() {
    Selectable::LateUpdate();
    const float start = Value() * (1 - Clamp01(size));
    Span(handle, start, start + Clamp01(size));
}

float ScrollBar::Value() const {
    // Five steps leave four gaps, so 0.6 becomes round(2.4) / 4 = 0.5. With fewer than two steps
    // the value passes unrounded.
    const auto gaps = static_cast<float>(numberOfSteps - 1);
    return gaps > 0 ? std::round(value_ * gaps) / gaps : value_;
}

void ScrollBar::SetValue(float value) {
    const float before = Value();
    value_ = Clamp01(value);
    // Compares rounded values, so movement within one step raises nothing.
    if (Value() != before) onValueChanged(Value());
}

void ScrollBar::OnTrack(float fraction) {
    // The middle of the handle follows the finger.
    if (size < 1) SetValue((fraction - size / 2) / (1 - size));
}

}  // namespace vantry
