/*
 * Opens plain notices, the community invitation and the update prompt. The first two share a
 * template and a popup type and differ in the handler, the texts and the last flag given to
 * Initialized.
 */
#include "meta/popups/game_popup.h"
#include "meta/popups/popup_notification.h"
#include "meta/popups/popup_update.h"

namespace vantry {
namespace {

constexpr const char* kCommunityInvitation =
    "Join <color=#ffc000>Vantry</color>\ncommunity on Facebook to\nshare your ideas and\nplay another game like this.";

}  // namespace

void GamePopup::ShowNotificationPopup(Action actionOk, const std::string& message, const std::string& title,
                                      const std::string& nameBtnOk) {
    // The second action is left empty, so a notice has only the OK callback.
    Open<PopupNotification>(popupNotificationPrefab, popupNotificationHandler, [&](PopupNotification& popup) {
        popup.Initialized(Closing(actionOk), {}, message, title, nameBtnOk, false);
    });
}

void GamePopup::ShowPopupGotoFacebook(Action actionBack, Action actionOk) {
    // The invitation keeps its own copy in popupLinkFacebook. With the notice's handler, an open
    // notice would make Open return early and the invitation would not appear.
    Open<PopupNotification>(popupNotificationPrefab, popupLinkFacebook, [&](PopupNotification& popup) {
        popup.Initialized(Closing(actionOk), Closing(actionBack), kCommunityInvitation, "JOIN US!", "JOIN", true);
    });
}

void GamePopup::ShowUpdatePopup(const std::string& updateDescription, const std::string& newVersion, Action actionBack,
                                Action actionOk) {
    Open<PopupUpdate>(popupUpdatePrefab, popupUpdateHandler, [&](PopupUpdate& popup) {
        popup.Initialized(updateDescription, newVersion, Closing(actionBack), Closing(actionOk));
    });
}

}  // namespace vantry
