/*
 * Forwards the presses of two buttons to the actions kept by Initialized, through virtual methods
 * that a derived popup can override. Initialized has to run first to bind the buttons; an empty
 * action is skipped.
 */
#include "meta/popups/choice_popup.h"

#include "meta/popups/popup_actions.h"

namespace vantry {

void ChoicePopup::Describe(Fields& fields) {
    UniPopupBase::Describe(fields);
    fields("btnBack", btnBack);
    fields("btnOk", btnOk);
}

void ChoicePopup::Initialized(Action actionBack, Action actionOk) {
    actionBack_ = std::move(actionBack);
    actionOk_ = std::move(actionOk);
    btnBack->onClick.Set(*this, [this] { OnBackButtonPressed(); });
    btnOk->onClick.Set(*this, [this] { OnOkButtonPressed(); });
}

void ChoicePopup::OnBackButtonPressed() {
    CallIfSet(actionBack_);
}

void ChoicePopup::OnOkButtonPressed() {
    CallIfSet(actionOk_);
}

}  // namespace vantry
