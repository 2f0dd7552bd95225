#pragma once

#include "engine/core/event.h"
#include "engine/widgets/selectable.h"

namespace vantry {

/// A control that each click switches on or off.
class Toggle : public Selectable {
public:
    /// The mark that shows while it is on.
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    void Describe(Fields& fields) override;
    void OnEnable() override { ShowMark(); }
    void OnPointerClick(const PointerEvent&) override;

    bool IsOn() const { return isOn_; }
    /// Raises `onValueChanged` if this changes the value.
    void SetIsOn(bool on);

private:
    void ShowMark();

    bool isOn_ = false;
};

}  // namespace vantry
