#include "meta/popups/game_popup.h"

namespace vantry {

void GamePopup::ShowSettingPopup(Action, Action, Action, Action) {}

void GamePopup::ShowOkCloseNotification(Action, Action, const std::string&, const std::string&, int, int, int,
                                        const std::string&, const std::string&, bool) {}

void GamePopup::ShowFlagPopup() {}

void GamePopup::ShowLeaderboard() {}

void GamePopup::ShowPopupLogin(Action) {}

}  // namespace vantry
