/*
 * Flips a flag on a click, shows or hides the mark to match, and then tells the listeners.
 */
#include "engine/widgets/toggle.h"

#include "engine/scene/fields.h"

namespace vantry {

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", isOn_);
    fields("graphic", graphic);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // A lock holds back clicks alone; code can still call SetIsOn.
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowMark();
    onValueChanged(on);
}

void Toggle::ShowMark() {
    if (graphic) graphic->SetEnabled(isOn_);
}

}  // namespace vantry
