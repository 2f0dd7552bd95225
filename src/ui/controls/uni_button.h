#pragma once

#include "engine/widgets/button.h"
#include "ui/controls/uni_control.h"

namespace vantry::Kestrune::Panelkit {

/// Marks the toolkit's buttons.
class IButton {};

/// The game's button: `button->onClick.Set(*this, [this] { Close(); })`.
class UniButton : public UniControl<Button>, public IButton {
public:
    using UniControl::SetMotionType;

    void Start() override;
};

/// A button with a caption.
class UniButtonText : public UniButton, public IUniText {
public:
    Ref<Label> text;

    void Describe(Fields& fields) override;
    Label& Text() const final { return *text; }
};

}  // namespace vantry::Kestrune::Panelkit
