/*
 * Opens the skin popup and the pets popup, and links both to the rest of the menu. Leaving the
 * skin popup also updates the hero in the menu's room.
 */
#include "meta/menu/menu_controller.h"
#include "meta/popups/game_popup.h"
#include "meta/popups/pets/popup_easter.h"
#include "meta/popups/skins/popup_skin.h"

namespace vantry {

void GamePopup::ShowSkinPopup(Action actionBack, Action actionBuyByCoin, DailyRewardAction actionDailyReward,
                              ToShopAction actionToShop, Action actionBuyByVideo) {
    // On back the popup closes first, then the caller's action runs, and the room is dressed last,
    // so it shows the skin current after that action.
    const Action back = Closing([this, actionBack = std::move(actionBack)] {
        CallIfSet(actionBack);
        ReskinMenuRoom();
    });
    Open<PopupSkin>(popupSkinPrefab, popupSkinHandler, [&](PopupSkin& popup) {
        popup.Initialized(back, actionBuyByCoin, actionDailyReward, actionToShop, actionBuyByVideo);
    });
}

void GamePopup::ShowPopupEaster(Action actionBack) {
    // Without a menu controller the shop action is empty, and the pets popup skips it.
    const ToShopAction toShop = MenuController::instance ? MenuController::instance->ToShop() : nullptr;
    Open<PopupEaster>(popupEasterPrefab, popupEasterHandler,
                      [&](PopupEaster& popup) { popup.Initialized(Closing(actionBack), toShop); });
}

}  // namespace vantry
