/*
 * Fills in the popup's texts, and shows or hides its back button.
 */
#include "meta/popups/popup_notification.h"

namespace vantry {

void PopupNotification::Describe(Fields& fields) {
    ChoicePopup::Describe(fields);
    fields("txtTitle", txtTitle);
    fields("txtMessage", txtMessage);
    fields("txtBtnOk", txtBtnOk);
}

void PopupNotification::Initialized(Action actionOk, Action actionBack, const std::string& message,
                                    const std::string& title, const std::string& nameBtnOk, bool hasBackButton) {
    // The base takes the back callback first, the reverse of this method's order. Both have the
    // same type, so the compiler would not notice a swap.
    ChoicePopup::Initialized(std::move(actionBack), std::move(actionOk));
    txtMessage->text = message;
    if (!title.empty()) txtTitle->text = title;
    if (!nameBtnOk.empty()) txtBtnOk->text = nameBtnOk;
    btnBack->Object().SetActive(hasBackButton);
}

}  // namespace vantry
