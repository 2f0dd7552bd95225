/*
 * Opens the daily reward, event, shop and rating popups through Open. Callbacks that end a popup
 * are wrapped in Closing, and the rest go in as given, so that the popup can call them and stay on
 * the stack.
 */
#include "meta/popups/game_popup.h"
#include "meta/popups/rewards/popup_daily_reward.h"
#include "meta/popups/rewards/popup_event.h"
#include "meta/popups/rewards/popup_rate.h"
#include "meta/popups/rewards/popup_shop.h"

namespace vantry {

void GamePopup::ShowDailyRewardPopup(Action actionBack, Action actionClaimByVideo, Action actionClaim,
                                     std::function<void(int)> actionSpecial, Action actionUpdateCurrency,
                                     ToShopAction actionToShop) {
    Open<PopupDailyReward>(popupDailyrewardPrefb, popupDailyRewardHandler, [&](PopupDailyReward& popup) {
        // Only back closes this popup. Claims and currency updates may happen while it is open, so
        // wrapping them would take it off the stack at the first claim.
        popup.Initialized(Closing(actionBack), actionClaimByVideo, actionClaim, actionSpecial, actionUpdateCurrency,
                          actionToShop);
    });
}

void GamePopup::ShowPopupEvent(Action actionOpenPopup) {
    // The event popup's closing callback calls nothing further, and actionOpenPopup does not close
    // it.
    Open<PopupEvent>(popupEventPrefab, popupEventPrefabHandler,
                     [&](PopupEvent& popup) { popup.Initialized(Closing(), actionOpenPopup); });
}

void GamePopup::ShowShopPopup(Action actionBack, Action actionUpdateCurrentcy) {
    Open<PopupShop>(popupShopPrefab, popupShopHandler,
                    [&](PopupShop& popup) { popup.Initialized(Closing(actionBack), actionUpdateCurrentcy); });
}

void GamePopup::ShowRatePopup(Action actionBack, Action actionOk) {
    Open<PopupRate>(popupRatePrefab, popupRateHandler,
                    [&](PopupRate& popup) { popup.Initialized(Closing(actionBack), Closing(actionOk)); });
}

}  // namespace vantry
