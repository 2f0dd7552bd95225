/*
 * Connects the menu's buttons to the popups of the hub. Most handlers ask GamePopup for a popup
 * and hand it callbacks that play the click, refresh the coins or save the game. Callbacks that
 * touch the menu are wrapped in WhileOpen, because a popup can outlast the menu, while those that
 * need no member are passed bare. The skin popup can lead on to the daily calendar, and both of
 * them to the shop, through callbacks made here.
 */
#include "meta/menu/menu_controller.h"
#include "meta/popups/game_popup.h"
#include "meta/popups/rewards/weekly_skin.h"
#include "meta/popups/skins/popup_skin.h"
#include "services/analytics/lumen_analytic.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"

namespace vantry {
namespace {

GamePopup& Hub() {
    return *GamePopup::Instance();
}

}  // namespace

void MenuController::BindButtons() {
    // Turns a pointer to a member function into a click callback, with the handler copied into the
    // lambda. The button references must be set by now, as each one is dereferenced here.
    const auto bind = [this](const MenuButton& button, void (MenuController::*handler)()) {
        button->onClick.Set(*this, [this, handler] { (this->*handler)(); });
    };
    bind(btnSetting, &MenuController::OnSettingButtonPressed);
    bind(btnDailyReward, &MenuController::OnDailyRewaredButtonPressed);
    bind(btnSkinShop, &MenuController::OnSkinButtonPressed);
    bind(btnHardMode, &MenuController::OnHardModeButtonPressed);
    bind(btnPet, &MenuController::OnPetButtonPressed);
    bind(btnStartLevel, &MenuController::OnStartLevelButtonPressed);
    bind(btnLevel, &MenuController::OnLevelButtonPressed);
    bind(btnToShop, &MenuController::OnShopButtonPressed);
    bind(btnEvent, &MenuController::OnEventButtonPressed);
}

void MenuController::OnSettingButtonPressed() {
    ShowSetting();
    SoundClickButton();
}

void MenuController::OnDailyRewaredButtonPressed() {
    ShowDailyReward({});
    SoundClickButton();
}

void MenuController::OnSkinButtonPressed() {
    ShowSkinShop();
    SoundClickButton();
}

void MenuController::OnHardModeButtonPressed() {
    Hub().ShowHardMode({});
    SoundClickButton();
}

void MenuController::OnPetButtonPressed() {
    Hub().ShowPopupEaster(WhileOpen([this] { RefreshNotiPet(); }));
}

void MenuController::OnStartLevelButtonPressed() {
    StartLevel();
}

void MenuController::OnLevelButtonPressed() {
    ShowChoseLevel();
    SoundClickButton();
}

void MenuController::OnShopButtonPressed() {
    ShowShop();
}

void MenuController::OnEventButtonPressed() {
    SoundClickButton();
    ShowEventReward();
}

void MenuController::OnDebugButtonPressed() {
    Hub().ShowDebugPopup(SoundClickButton, SoundClickButton);
}

void MenuController::OnLeaderboardButtonPressed() {
    if (Data::UserName().empty()) {
        // The leaderboard is opened for a player with a user name, so without one the login comes
        // first and opens the board when it calls back. The lambda captures nothing and so does
        // not depend on the menu.
        Hub().ShowPopupLogin([] { Hub().ShowLeaderboard(); });
    } else {
        Hub().ShowLeaderboard();
    }
}

void MenuController::OnFacebookButtonPressed() {
    Hub().ShowPopupGotoFacebook(SoundClickButton, SoundClickButton);
}

void MenuController::OnCastleButtonPressed() {
    ShowCastle();
    SoundClickButton();
}

void MenuController::ShowSetting() {
    Hub().ShowSettingPopup(SoundClickButton, SoundClickButton, SoundClickButton, SoundClickButton);
}

void MenuController::ShowDailyReward(Action actionUpdateCurrency) {
    // The badge goes out as the calendar opens. CheckDisplayWarningDailyGift can turn it on but
    // not off, so the back callback uses it to light the badge again if the gift was left
    // unclaimed.
    warningDailyReward->SetActive(false);
    const Action back = WhileOpen([this] {
        SoundClickButton();
        CheckDisplayWarningDailyGift();
        SaveAndRefreshCoins();
    });
    const Action claimByVideo = WhileOpen([this] { RefreshCoins(); });
    const Action claim = WhileOpen([this] {
        RefreshCoins();
        SoundClickButton();
    });
    // The caller's own update is handed on, so that a popup that led to the calendar, such as the
    // skin popup, can refresh as well.
    Hub().ShowDailyRewardPopup(back, claimByVideo, claim, GrantWeeklySkin, std::move(actionUpdateCurrency), ToShop());
}

void MenuController::ShowEventReward(Action /*actionUpdateCurrency*/) {
    Hub().ShowPopupEvent(WhileOpen([this] {
        SoundClickButton();
        CheckDisplayWarningDailyGiftEvent();
        SaveAndRefreshCoins();
        warningEventValentine->SetActive(false);
    }));
}

void MenuController::ShowSkinShop() {
    const Action back = WhileOpen([this] {
        SoundClickButton();
        SaveAndRefreshCoins();
    });
    const DailyRewardAction toCalendar = WhileOpen([this](Action update) { ShowDailyReward(std::move(update)); });
    Hub().ShowSkinPopup(back, SoundClickButton, toCalendar, ToShop(), {});
}

void MenuController::ShowShop(Action updateCurrency, Action /*unused*/, Action actionRefreshAllItem) {
    // The action is moved into the callback, which can run long after this call has returned. It
    // runs before the save, so what it changes in the save data is stored too. It may be empty, as
    // it is from OnShopButtonPressed, hence CallIfSet.
    const Action back = WhileOpen([this, actionRefreshAllItem = std::move(actionRefreshAllItem)] {
        SoundClickButton();
        CallIfSet(actionRefreshAllItem);
        SaveAndRefreshCoins();
    });
    Hub().ShowShopPopup(back, std::move(updateCurrency));
}

// Passes its arguments to ShowShop in order: the first updates the currency, the second is
// ignored, and the third runs when the shop calls back.
ToShopAction MenuController::ToShop() {
    return WhileOpen(
        [this](const Action& first, const Action& second, const Action& third) { ShowShop(first, second, third); });
}

void MenuController::ShowCastle() {
    Hub().ShowCastlePopup(SoundClickButton, SoundClickButton, SoundClickButton, ToShop());
}

void MenuController::ShowChoseLevel() {
    Hub().ShowChooseLevelPopup(WhileOpen([this] {
        SoundClickButton();
        // Lifts the input block when the popup calls back, so that the menu can be used again.
        block->SetActive(false);
    }));
}

void MenuController::ShowHardModeNotiPopup() {
    // This lambda does not capture the menu, so it needs no WhileOpen: it reaches static state and
    // the hub alone.
    Hub().ShowHardModeNotiPopup(SoundClickButton, [] {
        SoundClickButton();
        // Set before ShowHardMode, so that the flag is already on while the grid opens.
        Utils::isHardMode = true;
        // Closed without a level chosen, the grid leaves the game in normal mode, or PLAY would start a hard level.
        Hub().ShowHardMode([] { Utils::isHardMode = false; });
    });
}

}  // namespace vantry
