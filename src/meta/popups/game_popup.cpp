/*
 * Makes popups from their templates, keeps the stack that shows them and closes the top one. Open,
 * used by the show methods, calls CreatePopup for a kind without a copy and Popup for the stack,
 * and Closing wraps the callbacks that must end a popup.
 */
#include "meta/popups/game_popup.h"

#include "engine/scene/instantiate.h"

namespace vantry {

using Kestrune::Panelkit::UniPopup;
using Kestrune::Panelkit::UniPopupBase;

void GamePopup::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields("canvas", canvas);
    fields("canvasRoom", canvasRoom);
    fields("popupSettingPrefab", popupSettingPrefab);
    fields("popupDailyrewardPrefb", popupDailyrewardPrefb);
    fields("popupSkinPrefab", popupSkinPrefab);
    fields("popupRatePrefab", popupRatePrefab);
    fields("popupShopPrefab", popupShopPrefab);
    fields("popupChooseLevelPrefab", popupChooseLevelPrefab);
    fields("popupUpdatePrefab", popupUpdatePrefab);
    fields("popupDebugPrefab", popupDebugPrefab);
    fields("popupNotificationPrefab", popupNotificationPrefab);
    fields("popupOkCloseNotificationPrefab", popupOkCloseNotificationPrefab);
    fields("popupFlagPrefab", popupFlagPrefab);
    fields("popupLeaderboardPrefab", popupLeaderboardPrefab);
    fields("popupLoginPrefab", popupLoginPrefab);
    fields("popupHardModePrefab", popupHardModePrefab);
    fields("popupHardModeNotiPrefab", popupHardModeNotiPrefab);
    fields("popupEasterPrefab", popupEasterPrefab);
    fields("popupEventPrefab", popupEventPrefab);
}

// The stack is made on first request; Hide does not make one, since without it nothing can be
// open.
UniPopup& GamePopup::Popup() {
    return uniPopup_ ? *uniPopup_ : uniPopup_.emplace();
}

void GamePopup::Hide() {
    if (uniPopup_) uniPopup_->Hide();
}

GamePopup::Handler GamePopup::CreatePopup(const std::string& prefab) {
    return Instantiate(prefab, {.parent = &canvas->Object()}).Require<UniPopupBase>();
}

// Hide comes before the action, so a popup that the action opens is not the one that gets closed.
// WhileAlive guards the captured `this`, because the popup keeps the callback after this call.
Action GamePopup::Closing(Action action) {
    return WhileAlive(*this, [this, action = std::move(action)] {
        Hide();
        CallIfSet(action);
    });
}

}  // namespace vantry
