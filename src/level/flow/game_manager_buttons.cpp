/*
 * Opens the level scene's popups and pays the prizes that its reward videos earn. A button handler
 * calls one of the Show methods, which hands GamePopup callbacks that are bound to the manager
 * through WhileAlive or need no manager. Those callbacks refresh the coin labels and save.
 * Claiming a skin or a gift goes through RewardedVideo: the prize is stored and saved first, and
 * its animation follows after a short delay.
 */
#include <algorithm>
#include <functional>

#include "level/actors/player_manager.h"
#include "level/flow/game_manager.h"
#include "meta/level_end/coin_generation.h"
#include "meta/level_end/offers.h"
#include "meta/menu/event_badge.h"
#include "meta/menu/menu_controller.h"
#include "meta/popups/game_popup.h"
#include "meta/popups/rewards/weekly_skin.h"
#include "services/ads/rewarded_video.h"
#include "services/analytics/lumen_analytic.h"
#include "state/catalogue/hero_data.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"

namespace vantry {
namespace {

constexpr float kPopupFadeSeconds = 0.5f;
/// A prize is paid at once, but shown only when the video has had time to go.
constexpr float kPrizeShownAfter = 0.3f;
constexpr int kGiftCoins = 10'000;

/// Popups outlive the scene, so they get a click that needs no manager.
constexpr auto kClick = MenuController::SoundClickButton;

}  // namespace

void GameManager::OnEventButtonPressed() {
    ShowEvent();
    SoundClickButton();
    isShowEvent = true;
}

void GameManager::OnCastleButtonPressed() {
    ShowCastle();
    SoundClickButton();
}

void GameManager::OnToShopButtonPressed() {
    // Neither fades nor clicks here; the coin labels are refreshed through the shop's currency
    // callback.
    ShowShop(WhileAlive(*this, [this] { OnUpdateCoin(); }));
}

void GameManager::OnClickEvent() {
    if (MenuController::instance) MenuController::instance->ShowEventReward();
}

void GameManager::ShowEvent() {
    FadeIn(kPopupFadeSeconds);
    // Not OnPopupClosed(): this callback also switches off the event badge and leaves the castle
    // mark alone.
    GamePopup::Instance()->ShowPopupEvent(WhileAlive(*this, [this] {
        SoundClickButton();
        OnUpdateCoin();
        Save();
        warningEventValentine->SetActive(false);
    }));
}

void GameManager::ShowCastle() {
    FadeIn(kPopupFadeSeconds);
    GamePopup::Instance()->ShowCastlePopup(OnPopupClosed(), kClick, kClick, ToShop());
}

void GameManager::ShowShop(Action updateCurrency) {
    GamePopup::Instance()->ShowShopPopup(OnPopupClosed(), std::move(updateCurrency));
}

void GameManager::ShowDailyReward(Action actionUpdateCurrency) {
    GamePopup::Instance()->ShowDailyRewardPopup(OnPopupClosed(), {}, kClick, GrantWeeklySkin,
                                                std::move(actionUpdateCurrency), ToShop());
}

// Builds the callback and runs nothing itself. The castle mark and coin labels are refreshed
// because a popup may have changed what they show.
Action GameManager::OnPopupClosed() {
    return WhileAlive(*this, [this] {
        SoundClickButton();
        RefreshNotiCastle();
        OnUpdateCoin();
        Save();
    });
}

ToShopAction GameManager::ToShop() {
    // Only the currency callback is passed on. The other two are dropped, since ShowShop supplies
    // its own closing callback.
    return WhileAlive(*this, [this](Action updateCurrency, Action, Action) { ShowShop(std::move(updateCurrency)); });
}

void GameManager::CheckDisplayWarningDailyGiftEvent() {
    RefreshEventBadge(*warningEventValentine);
}

void GameManager::RefreshNotiCastle() {
    if (!DataController::instance) return;
    // One true entry is enough to light the mark. With no data controller the method has already
    // returned and the mark keeps its state.
    notiCastle->SetActive(std::ranges::any_of(DataController::instance->CheckCastleNotification(), std::identity()));
}

// The bonus goes to the medal total, not to the coins: a total of 12 with a bonus of 3 is 15
// before the animation starts.
void GameManager::GenerateCoin(Ref<SceneObject> from, Ref<SceneObject> to, int bonus) {
    // Paid before they fly, so that a game that ends meanwhile loses none.
    Data::SetTotalGoldMedal(Data::TotalGoldMedal() + bonus);
    RefreshEventBadges();
    coinGeneration->GenerateCoin({}, {}, from, to);
}

void GameManager::DisplayPopupNewSkin(int skinId, const std::string& skinName, const std::string& cost) {
    // The name is captured by value, because the claim runs after the caller's reference may have
    // gone.
    const auto claim = [this, skinId, skinName](Action claimSuccess) {
        OnClaimSkin(
            skinId, skinName, [this] { popupNewSkin->ChangeAnimationOnClaim(); }, std::move(claimSuccess));
    };
    popupNewSkin->Object().SetActive(true);
    popupNewSkin->Initialized(skinId, skinName, cost, claim, {});
}

void GameManager::DisplayPopupGift() {
    const auto claim = [this](Action claimSuccess) {
        OnClaimGift([this] { popupGift->ChangeAnimationOnClaim(); }, std::move(claimSuccess));
    };
    popupGift->Initialized(claim, {});
    popupGift->Object().SetActive(true);
}

// Unlocks, selects and saves the skin in the video's callback; the hero on screen changes only
// after kPrizeShownAfter.
void GameManager::OnClaimSkin(int skinId, const std::string& skinName, Action changeAnimation, Action claimSuccess) {
    RewardedVideo::RequestIfAvailable(*this, [=, this] {
        DataController::instance->SaveHero.at(skinId).unlock = true;
        Data::currentHero = skinId;
        Save();
        LumenAnalytic::LogEventProcessClaimSkin(skinName, Utils::currentCoin, Utils::CurrentLevel());
        After(*this, kPrizeShownAfter, [=] {
            if (PlayerManager::instance) PlayerManager::instance->ChangeSkin();
            CallIfSet(changeAnimation);
            CallIfSet(claimSuccess);
        });
    });
}

void GameManager::OnClaimGift(Action actionChangeAnimation, Action action) {
    RewardedVideo::RequestIfAvailable(*this, [=, this] {
        Utils::AddCoins(kGiftCoins);
        Save();
        After(*this, kPrizeShownAfter, [=, this] {
            // The labels wait with the animation: 250 coins are already saved as 10,250 while the
            // label still reads 250 for 0.3 seconds.
            OnUpdateCoin();
            CallIfSet(actionChangeAnimation);
            CallIfSet(action);
        });
    });
}

}  // namespace vantry
