/*
 * Opens the settings, backup or restore, flag, leaderboard and login popups through Open, which
 * skips a kind that is already shown. The lambdas capture by reference because Open runs them
 * before it returns; they must not be stored. A callback wrapped in Closing ends the popup, while
 * one passed on bare, such as actionSound, does not close it by itself.
 */
#include "meta/popups/game_popup.h"
#include "services/backend/popup_flag.h"
#include "services/backend/popup_leaderboard.h"
#include "services/backend/popup_login.h"
#include "services/backend/popup_ok_close_notification.h"
#include "services/social/popup_setting.h"

namespace vantry {

void GamePopup::ShowSettingPopup(Action actionBack, Action actionSound, Action actionMusic, Action actionVibrate) {
    Open<PopupSetting>(popupSettingPrefab, popupSettingHandler, [&](PopupSetting& popup) {
        popup.Initialized(Closing(actionBack), actionSound, actionMusic, actionVibrate);
    });
}

void GamePopup::ShowOkCloseNotification(Action actionRestore, Action actionBackup, const std::string& message,
                                        const std::string& title, int serverLevel, int serverCoin, int serverTotalSkin,
                                        const std::string& titleRight, const std::string& titleLeft, bool isBackup) {
    Open<PopupOkCloseNotification>(
        popupOkCloseNotificationPrefab, popupOkCloseHandler, [&](PopupOkCloseNotification& popup) {
            // One of the two actions is used and the other dropped: with isBackup true the popup
            // gets actionBackup, with false actionRestore. The bare Closing() beside it closes the
            // popup and calls nothing more.
            popup.Initialized(Closing(isBackup ? actionBackup : actionRestore), Closing(), message, title, serverLevel,
                              serverCoin, serverTotalSkin, titleRight, titleLeft, isBackup);
        });
}

void GamePopup::ShowFlagPopup() {
    Open<PopupFlag>(popupFlagPrefab, popupFlagHander, [&](PopupFlag& popup) { popup.Initialize(Closing()); });
}

void GamePopup::ShowLeaderboard() {
    Open<PopupLeaderboard>(popupLeaderboardPrefab, popupLeaderboardHandler,
                           [&](PopupLeaderboard& popup) { popup.Initialized(Closing()); });
}

void GamePopup::ShowPopupLogin(Action actionOpenPopup) {
    Open<PopupLogin>(popupLoginPrefab, popupLoginHandler,
                     [&](PopupLogin& popup) { popup.Initialized(Closing(), actionOpenPopup); });
}

}  // namespace vantry
