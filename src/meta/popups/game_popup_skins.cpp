#include "meta/popups/game_popup.h"

namespace vantry {

void GamePopup::ShowSkinPopup(Action, Action, DailyRewardAction, ToShopAction, Action) {}

void GamePopup::ShowPopupEaster(Action) {}

}  // namespace vantry
