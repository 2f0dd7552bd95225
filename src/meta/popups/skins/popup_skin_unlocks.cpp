/*
 * Carries out what the cells' offers ask for: coins, a video, a gift code, an event, the daily
 * reward or a share. Purchases get the cell's unlock step as a callback, while a shared skin is
 * written to the save right here. Answers that arrive later are bound to the popup, and a share
 * also needs the skin remembered in fields until its result comes.
 */
#include <algorithm>

#include "engine/core/service.h"
#include "meta/popups/game_popup.h"
#include "meta/popups/skins/popup_skin.h"
#include "platform/social/social.h"
#include "services/ads/rewarded_video.h"
#include "services/analytics/lumen_analytic.h"
#include "state/data/data.h"
#include "state/data/store_address.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"

namespace vantry {
namespace {

GamePopup& Hub() {
    return *GamePopup::Instance();
}

}  // namespace

// The opener's callback runs even if the price is too high. A balance equal to the price is
// enough: 500 coins buy a skin for 500.
void PopupSkin::OnBuyByCoinPressed(int price, const Action& unlock) {
    CallIfSet(actionBuyByCoin_);
    if (Utils::currentCoin < price) return;
    CallIfSet(unlock);
    // Taken after the unlock, so the cell's unlock event reports the balance before the price. The
    // cell has saved by then, which is why the save below is needed again after the payment.
    Utils::AddCoins(-price);
    DataController::instance->SaveData();
    RefreshOffers();
    LogUnlockAllSkinHero();
}

void PopupSkin::OnBuyByVideoAdsPressed(Action actionUnlock) {
    // The unlock step is moved into the callback, so it outlives this call.
    RewardedVideo::RequestOrGrant(*this, [this, actionUnlock = std::move(actionUnlock)] {
        CallIfSet(actionUnlock);
        CallIfSet(actionBuyByVideo_);
        if (Utils::IsMobile()) LogUnlockAllSkinHero();
    });
}

// Call it after the unlock: it reads the saved flags, so an earlier call would miss the skin that
// completes the set. Nothing is logged once Data::AllHeroUnlocked() holds.
void PopupSkin::LogUnlockAllSkinHero() {
    if (Data::AllHeroUnlocked() || !std::ranges::all_of(DataController::instance->SaveHero, &SaveHero::unlock)) return;
    LumenAnalytic::LogEventAllHeroUnlocked(Utils::currentCoin, Utils::CurrentLevel());
}

void PopupSkin::OnDailyRewardButtonPressed() {
    CallIfSet(actionDailyReward_, WhileAlive(*this, [this] { UpdateCurrencyDisplay(); }));
}

void PopupSkin::OnEventEasterButtonPressed() {
    if (Data::IsEventEasterStarted()) {
        Hub().ShowPopupEaster(WhileAlive(*this, [this] { RefreshBackEaster(); }));
    } else {
        Hub().ShowNotificationPopup({}, "Easter event start in march 21");
    }
}

void PopupSkin::OnGiftCodeButtonPressed() {
    Hub().ShowGiftCodePopup({}, {});
}

void PopupSkin::OnShareFacebook(int valueShareSuccess, bool isBoss) {
    // ShareCallback is handed the result alone, so the skin and its list must be stored before the
    // request goes out.
    valueShareSuccessCache_ = valueShareSuccess;
    isBossShareCache_ = isBoss;
    if (!Utils::IsMobile()) return;
    Service<Social>().FeedShare({.link = Utils::StoreAddress(), .linkName = "Vantry", .caption = "Join me now!"},
                                WhileAlive(*this, [this](const SocialResult& result) { ShareCallback(result); }));
}

void PopupSkin::ShareCallback(const SocialResult& result) {
    if (result.cancelled || !result.error.empty()) return Hub().ShowNotificationPopup({}, "Facebook share failed!");
    ShareSuccess();
}

void PopupSkin::ShareSuccess() {
    const int skin = valueShareSuccessCache_;
    // Despite its name, the flag is true for a hero and false for a princess.
    const bool isHero = isBossShareCache_;
    if (skin == kNoSkin) return;
    LumenAnalytic::LogEventShareFb(Utils::CurrentLevel(), Utils::currentCoin);

    const Action refresh = WhileAlive(*this, [this, isHero] { isHero ? RefreshAllItem() : RefreshAllWife(); });
    DataController& saves = *DataController::instance;
    std::vector<SaveHero>& owned = isHero ? saves.SaveHero : saves.SavePrincess;
    // Valid places end one below the size: in a list of 7, skin 6 is the last that can be granted
    // and 7 brings the notice.
    if (skin >= std::ssize(owned)) {
        Hub().ShowNotificationPopup({}, "Invalid Sharing Reward!");
    } else if (!owned.at(skin).unlock) {
        owned.at(skin).unlock = true;
        // Saved before the congratulations appear, so the skin does not depend on how that popup
        // is closed. An owned skin skips this block and gets just the refresh.
        saves.SaveData();
        Hub().ShowGiftCodeCompletesPopup(refresh, refresh, isHero ? skin : kNoSkin, isHero ? kNoSkin : skin,
                                         "Congratulations", "You got the new skin!");
    }
    refresh();
}

}  // namespace vantry
