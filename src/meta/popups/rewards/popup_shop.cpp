/*
 * Pays coins for a watched video, both for the shop popup and for other callers of
 * OfferCoinsForVideo. The shop passes its own refresh as the callback, so a payment updates its
 * label and then tells whatever opened it.
 */
#include "meta/popups/rewards/popup_shop.h"

#include "meta/popups/popup_actions.h"
#include "services/ads/rewarded_video.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"

namespace vantry {

void OfferCoinsForVideo(const Entity& caller, int coins, Action onPaid) {
    RewardedVideo::RequestOrGrant(caller, [coins, onPaid = std::move(onPaid)] {
        // The coins are added and saved before the callback, so a display it refreshes shows the
        // new total.
        Utils::AddCoins(coins);
        DataController::instance->SaveData();
        onPaid();
    });
}

void PopupShop::Describe(Fields& fields) {
    UniPopupBase::Describe(fields);
    fields("btnClose", btnClose);
    fields("btnAdsFree", btnAdsFree);
    fields("txtCurrency", txtCurrency);
    fields("txtValueFreeAds", txtValueFreeAds);
    fields("fetch", fetch);
    fields("valueWatchVideo", valueWatchVideo);
}

void PopupShop::Update() {
    RewardedVideo::RefreshLoadingMark(*fetch);
}

void PopupShop::Initialized(Action actionClose, Action actionUpdateCurrency) {
    actionClose_ = std::move(actionClose);
    actionUpdateCurreny_ = std::move(actionUpdateCurrency);
    txtValueFreeAds->text = "+" + std::to_string(valueWatchVideo);
    btnClose->onClick.Set(*this, [this] { OnCloseButtonPressed(); });
    btnAdsFree->onClick.Set(*this, [this] { OnAdsFreeButtonPressed(); });
    // The actions are stored before this call because it runs the update action, so opening the
    // shop already refreshes its opener once.
    UpdateCurrencyDisplay();
}

void PopupShop::UpdateCurrencyDisplay() {
    txtCurrency->text = std::to_string(Utils::currentCoin);
    CallIfSet(actionUpdateCurreny_);
}

void PopupShop::OnCloseButtonPressed() {
    CallIfSet(actionClose_);
    CallIfSet(OnClose);
}

void PopupShop::OnAdsFreeButtonPressed() {
    // The same field fills the label and the payment: by default the label reads "+500" and 500
    // coins are paid.
    OfferCoinsForVideo(*this, valueWatchVideo, [this] { UpdateCurrencyDisplay(); });
}

}  // namespace vantry
