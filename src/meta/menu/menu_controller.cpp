/*
 * Brings the main menu up and keeps its level, coins and badges current. Awake sets the shared
 * instance and the event's skin list, then Start runs Open as a routine that loads the game data,
 * fills the labels, binds the buttons and waits for the room before it shows the home panel.
 * Starting a level goes through a fade whose completion loads the gameplay scene. The labels hold
 * copies of the values in Utils, so a refresh must follow a change to the coins or the level.
 */
#include "meta/menu/menu_controller.h"

#include <algorithm>
#include <iterator>

#include "engine/core/service.h"
#include "engine/widgets/image.h"
#include "level/flow/level_loading.h"
#include "meta/menu/event_badge.h"
#include "meta/popups/game_popup.h"
#include "state/bridge/bridge_data.h"
#include "state/catalogue/config.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"
#include "state/sound/sound_manager.h"
#include "tween/tweens.h"

namespace vantry {
namespace {

constexpr float kStartFadeSeconds = 0.25f;
constexpr int kFirstWeeklyHero = 3;
constexpr int kWeeklyHeroCount = 3;

const ResetEachRun kReset(MenuController::SkinValentine);

bool IsHardModeOpen() {
    return Utils::CurrentLevel() >= Config::LevelUnlockHardMode();
}

// Unlocks one hero for each week, up to three, from index 3 on: week 2 unlocks heroes 3 and 4, and
// week 7 is capped to heroes 3, 4 and 5. A week number of zero or less unlocks none. The change is
// made in memory and is not saved here.
void GrantWeeklyHeroes() {
    const int earned = std::min(Data::WeekNumber(), kWeeklyHeroCount);
    for (int week = 0; week < earned; ++week) {
        DataController::instance->SaveHero.at(kFirstWeeklyHero + week).unlock = true;
    }
}

}  // namespace

void MenuController::Describe(Fields& fields) {
    fields("btnDebug", btnDebug);
    fields("btnSetting", btnSetting);
    fields("btnDailyReward", btnDailyReward);
    fields("btnLevel", btnLevel);
    fields("btnSkinShop", btnSkinShop);
    fields("btnStartLevel", btnStartLevel);
    fields("btnToShop", btnToShop);
    fields("btnHardMode", btnHardMode);
    fields("btnPet", btnPet);
    fields("btnEvent", btnEvent);
    fields("block", block);
    fields("txtCoin", txtCoin);
    fields("warningDailyReward", warningDailyReward);
    fields("warningEvent", warningEvent);
    fields("warningEventValentine", warningEventValentine);
    fields("txtCurrentLevel", txtCurrentLevel);
    fields("homePanel", homePanel);
    fields("fade", fade);
    fields("hardModeSprite", hardModeSprite);
    fields("hardModeSpriteLock", hardModeSpriteLock);
    // These four are reached by handler name; the other buttons get their callbacks in
    // BindButtons.
    fields.Handler("OnDebugButtonPressed", [this] { OnDebugButtonPressed(); });
    fields.Handler("OnLeaderboardButtonPressed", [this] { OnLeaderboardButtonPressed(); });
    fields.Handler("OnFacebookButtonPressed", [this] { OnFacebookButtonPressed(); });
    fields.Handler("OnCastleButtonPressed", [this] { OnCastleButtonPressed(); });
}

void MenuController::Awake() {
    if (!instance) instance = this;
    // The list is static, so without the clear a second visit to the menu would add the same skins
    // again.
    SkinValentine.clear();
    std::ranges::copy_if(HeroData::Instance().infos, std::back_inserter(SkinValentine),
                         [](const Info& skin) { return skin.typeUnlock == EHeroTypeUnlock::Valentine; });
    btnEvent->Object().SetActive(Data::IsEventRunning());
}

void MenuController::Start() {
    Spawn(*this, Open());
}

Routine MenuController::Open() {
    // Comes first, since the labels and badges below are drawn from the loaded data.
    Utils::LoadGameData();
    RefreshProgress();
    if (const auto sound = SoundManager::Instance()) sound->PlayMenuBackgroundMusic();
    CheckDisplayWarningDailyGift();
    CheckDisplayWarningDailyGiftEvent();
    BindButtons();
    btnDebug->Object().SetActive(Config::IsDebug());

    // The launcher has usually loaded the room by now.
    const Ref<BridgeData> bridge = BridgeData::Instance();
    // The template is kept in the bridge, so while it stays set a later opening of the menu skips
    // the load.
    if (!bridge->menuRoomPrefab) bridge->menuRoomPrefab = co_await LoadRoomTemplate(Data::CurrentMenuWorld());

    const Ref<GamePopup> hub = GamePopup::Instance();
    hub->ShowRoom(false, true, {});
    // The room may appear some time after ShowRoom returns, so the panel waits for it. The lambda
    // can refer to hub because hub lives in the coroutine frame across the wait.
    co_await Until([&] { return static_cast<bool>(hub->menuRoom); });

    homePanel->SetActive(true);
    if (IsHardModeOpen() && !Data::NotiHardMode()) {
        // Set before the popup opens, so the notice is not repeated at the next visit, whatever
        // the player does with it.
        Data::SetNotiHardMode(true);
        ShowHardModeNotiPopup();
    }
    GrantWeeklyHeroes();
    hub->LowerRooms();
}

void MenuController::RefreshCoins() {
    txtCoin->text = std::to_string(Utils::currentCoin);
}

void MenuController::RefreshProgress() {
    // The stored level counts from 0, so level 0 reads "LEVEL 1".
    txtCurrentLevel->text = "LEVEL " + std::to_string(Utils::CurrentLevel() + 1);
    RefreshCoins();
    btnHardMode->TargetImage().sprite = IsHardModeOpen() ? hardModeSprite : hardModeSpriteLock;
    btnHardMode->interactable = IsHardModeOpen();
}

void MenuController::SaveAndRefreshCoins() {
    DataController::instance->SaveData();
    RefreshCoins();
}

void MenuController::RefreshNotiPet() {
    if (warningEvent) warningEvent->SetActive(Data::CheckConditionRewardEventEaster());
    SaveAndRefreshCoins();
}

void MenuController::CheckDisplayWarningDailyGift() {
    if (!Utils::IsClaimReward()) warningDailyReward->SetActive(true);
}

void MenuController::CheckDisplayWarningDailyGiftEvent() {
    RefreshEventBadge(*warningEventValentine);
}

void MenuController::SoundClickButton() {
    PlayClip(&SoundManager::acClick);
}

void MenuController::StartLevel() {
    InternalNextLevel();
    PlayClip(&SoundManager::btnStart);
    if (const auto sound = SoundManager::Instance()) sound->PlayGameplayBackgroundMusic();
}

void MenuController::InternalNextLevel() {
    FadeIn2(kStartFadeSeconds, LoadGameplay);
}

void MenuController::FadeIn2(float duration, Action action) {
    fade->Object().SetActive(true);
    // Starts from clear even if an earlier fade left the group opaque. The action runs once the
    // tween has ended.
    fade->alpha = 0;
    Tweens::Fade(*fade, 1, duration).Then(std::move(action));
}

void MenuController::LoadGameplay() {
    Scenes::Load("MainGame");
    // The room is held by the hub, so it has to be hidden there explicitly.
    GamePopup::Instance()->HideMenuRoom();
}

}  // namespace vantry
