#pragma once

#include "ui/controls/uni_button.h"
#include "ui/popup/uni_popup.h"

namespace vantry {

/// The base of a popup that ends with one of two buttons, back or OK.
class ChoicePopup : public Kestrune::Panelkit::UniPopupBase {
public:
    Ref<Kestrune::Panelkit::UniButton> btnBack;
    Ref<Kestrune::Panelkit::UniButton> btnOk;

    void Describe(Fields& fields) override;

    /// Keeps the actions, either of which may be empty, and binds the buttons afresh.
    void Initialized(Action actionBack, Action actionOk);
    virtual void OnBackButtonPressed();
    virtual void OnOkButtonPressed();

private:
    Action actionBack_;
    Action actionOk_;
};

}  // namespace vantry
