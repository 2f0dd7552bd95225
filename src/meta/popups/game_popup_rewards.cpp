#include "meta/popups/game_popup.h"

namespace vantry {

void GamePopup::ShowDailyRewardPopup(Action, Action, Action, std::function<void(int)>, Action, ToShopAction) {}

void GamePopup::ShowPopupEvent(Action) {}

void GamePopup::ShowShopPopup(Action, Action) {}

void GamePopup::ShowRatePopup(Action, Action) {}

}  // namespace vantry
