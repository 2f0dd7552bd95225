/*
 * Takes a level from its result to the next scene. ShowWinPanel and ShowLosePanel log the result
 * and start one routine, which waits briefly and then pays the win or dresses the same panel as a
 * loss. A win moves the level index on before the scene is reloaded, so the reload only has to
 * read it. Skipping and moving on set leaving_, which keeps a result still waiting from appearing.
 */
#include <algorithm>

#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "level/flow/cam_follow.h"
#include "level/flow/game_manager.h"
#include "level/flow/map_level_manager.h"
#include "meta/level_end/win_progress_handle.h"
#include "meta/menu/event_badge.h"
#include "meta/menu/menu_controller.h"
#include "meta/popups/game_popup.h"
#include "services/ads/rewarded_video.h"
#include "services/analytics/lumen_analytic.h"
#include "state/catalogue/config.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/pools/object_pooler_manager.h"
#include "state/save/data_controller.h"
#include "state/sound/sound_manager.h"

namespace vantry {
namespace {

constexpr float kPanelDelay = 0.8f;
constexpr float kHomeFadeSeconds = 0.25f;

// Used for both the label and the payout, so the two agree. A reward of 50 with a factor of 5
// gives 250.
int VideoReward() {
    return Utils::CoinReward * Config::ValueIncreateWatchAdsWinLevel();
}

void LoadScene(const char* name) {
    if (const auto pools = ObjectPoolerManager::Instance()) pools->ClearAllPool();
    Scenes::Load(name);
}

}  // namespace

void GameManager::ShowWinPanel() {
    // The exchange lets only the first win through and also stops the icon refresh in Update. When
    // leaving_ is set, the flag is not touched.
    if (leaving_ || std::exchange(flagCheckFetchRewardIcon_, true)) return;

    const auto log =
        Utils::isHardMode ? LumenAnalytic::LogEventHardLevelComplete : LumenAnalytic::LogEventLevelComplete;
    log(LevelNumber(), Utils::currentCoin);

    const EQuestType quest = mapLevel->eQuestType;
    // The exchange stands last so that isPlus is set only when a medal is really paid.
    // OnNextLevel() clears it for the next level.
    if (!IsLost() && (quest == EQuestType::Collect || quest == EQuestType::OpenChest) && !std::exchange(isPlus, true)) {
        Data::SetTotalGoldMedal(Data::TotalGoldMedal() + 1);
    }
    StartRoutine(IEWaitToShowWinLose(true));
}

void GameManager::ShowLosePanel() {
    lost_ = true;
    Utils::pauseUpdateFetchIcon = false;
    const auto log = Utils::isHardMode ? LumenAnalytic::LogEventHardLevelFaild : LumenAnalytic::LogEventLevelFaild;
    // Uses the indices recorded when the level was started; index 6 is logged as level 7.
    log((Utils::isHardMode ? CurrentHardLevel : CurrentLevel) + 1, Utils::currentCoin);
    StartRoutine(IEWaitToShowWinLose(false));
}

Routine GameManager::IEWaitToShowWinLose(bool isWin) {
    co_await Seconds(kPanelDelay);
    // A loss flagged during the delay is merged into lost_, and the flag is cleared.
    lost_ |= std::exchange(isShowLosing, false);
    // Checked again after the wait, since the player may have skipped the level meanwhile.
    if (leaving_) co_return;

    if (isWin) {
        if (HasWonRoomItem()) {
            // True means that the room is being presented and will run Celebration when it is
            // left, so PayWin omits its own effects. If the room could not be loaded, the result
            // is false and PayWin starts them.
            isActiveCameraEffect_ = co_await AwardRoomItem({}, Celebration());
            co_await PrefetchRoom();
        }
        PayWin();
    } else if (!gPanelWin->Object().ActiveSelf()) {
        ActiveCamEff();
        ShowEndPanel();
        if (progressHandle) progressHandle->Object().SetActive(false);
        LoseDisplay();
        PlayClip(&SoundManager::acLose);
    }
}

// Carries the win sound as well, because PayWin plays none for a room item quest.
Action GameManager::Celebration() {
    return WhileAlive(*this, [this] {
        PlayClip(&SoundManager::acWin);
        phaohoa->SetActive(true);
        ActiveCamEff();
    });
}

void GameManager::ShowEndPanel() {
    playControls->SetActive(false);
    gPanelWin->Object().SetActive(true);
}

void GameManager::PayWin() {
    // The open panel marks the win as paid, so a second call adds no coins and advances no level.
    if (gPanelWin->Object().ActiveSelf()) return;
    if (!isActiveCameraEffect_) {
        phaohoa->SetActive(true);
        ActiveCamEff();
    }

    Utils::AddCoins(Utils::CoinReward);
    txtCoinReward->text = fmt::format("+{}", Utils::CoinReward);
    txtX5CoinReward->text = fmt::format("+{}", VideoReward());
    OnUpdateCoin();

    ShowEndPanel();
    if (progressHandle) {
        progressHandle->UpdateProcess();
        progressHandle->Object().SetActive(true);
    }
    BtnReplay->SetActive(false);
    PlayWinAhap();

    const EQuestType quest = mapLevel->eQuestType;
    // OnInitQuestText chose the egg when the quest was set up; kNoPet means that there is none to
    // pay.
    if (quest == EQuestType::SaveHostage && Data::idEasterEgg != Data::kNoPet && !Utils::isHardMode) {
        DataController::instance->petDataController->AddEggShard(Data::idEasterEgg, 1);
    }
    if (quest != EQuestType::CollectRoomItem) {
        PlayClip(&SoundManager::acWin);
        // Must precede AdvanceLevel, because the rating schedule is measured from the level just
        // won.
        CheckShowRate();
    }

    AdvanceLevel();
    // Runs after the advance: winning index 4 makes the current level 5 and raises the maximum to
    // at least 5, never lowering it.
    if (!Utils::isHardMode) Utils::SetMaxLevel(std::max(Utils::MaxLevel(), Utils::CurrentLevel()));
    Save();
}

void GameManager::AdvanceLevel() {
    if (Utils::isHardMode) {
        const int next = Utils::CurrentHardLevel() + 1;
        // Hard levels start over after the last: with a count of 30, index 29 is followed by 0.
        // Normal levels just keep counting.
        Utils::SetCurrentHardLevel(next < kHardLevelCount ? next : 0);
    } else {
        Utils::SetCurrentLevel(Utils::CurrentLevel() + 1);
        Data::SetCountPlayLevel(Data::CountPlayLevel() + 1);
    }
}

void GameManager::Save() {
    if (DataController::instance) DataController::instance->SaveData();
}

// Turns the panel shared with the win into the loss panel. Exactly one of the two loss objects is
// left active, according to the mode.
void GameManager::LoseDisplay() {
    for (const auto& object : {btnTabNext, btnx3Coin, phaohoa, titleWin}) object->SetActive(false);
    gPanelWin->sprite = loseSp;
    titleLose->SetActive(true);
    loseObj->SetActive(Utils::isHardMode);
    loseObjNormal->SetActive(!Utils::isHardMode);
}

void GameManager::ActiveCamEff() {
    _camFollow->objectToFollow = gTargetFollow;
    _camFollow->beginFollow = true;
}

void GameManager::CheckShowRate() {
    const std::vector<int>& schedule = Config::RateConfigs();
    if (schedule.empty() || Data::UserRated()) return;

    const int levelsSincePrompt = Utils::CurrentLevel() - Data::LastLevelShowRate();
    // Once the prompts outnumber the schedule, its last entry is reused: with gaps of 3 and 5 and
    // a count of 4, the step is 1 and the gap 5.
    const int step = std::min(Data::CountShowRate(), static_cast<int>(schedule.size()) - 1);
    if (levelsSincePrompt == schedule[step]) {
        GamePopup::Instance()->ShowRatePopup(MenuController::SoundClickButton, MenuController::SoundClickButton);
    } else if (levelsSincePrompt > schedule.back()) {
        // The exact gap was missed, so counting restarts here. With gaps of 3 and 5 and a last
        // prompt at level 10, level 16 becomes the new base.
        Data::SetLastLevelShowRate(Utils::CurrentLevel());
    }
}

void GameManager::OnX2Coin() {
    RewardedVideo::RequestIfAvailable(*this, [this] {
        // Comes on top of the reward that PayWin has paid: 50 plus 250 makes 300. The button is
        // then hidden so that it cannot be claimed twice.
        Utils::AddCoins(VideoReward());
        OnUpdateCoin();
        Save();
        btnx3Coin->SetActive(false);
        btnTabNext->SetLocalPosition(Vec2(0));
    });
}

void GameManager::OnNextLevel() {
    isPlus = false;
    ReloadWithoutLevel();
}

// Runs the caller's action before the reload, and unlike the other overload leaves isPlus as it
// is.
void GameManager::OnNextLevel(const Action& actionIncreaseLevel) {
    if (actionIncreaseLevel) actionIncreaseLevel();
    ReloadWithoutLevel();
}

void GameManager::ToNormal() {
    if (const auto sound = SoundManager::Instance()) sound->audioSouceBG->volume = 1;
    // Must be cleared before the reload, because Start picks the normal or the hard level by it.
    Utils::isHardMode = false;
    ReloadWithoutLevel();
}

void GameManager::ReloadWithoutLevel() {
    leaving_ = true;
    // The scene changes at the end of the frame, so the screen is left as it is: hiding it would show a blank frame.
    if (mapLevel) mapLevel->Object().Destroy();
    LoadScene("MainGame");
}

// After a loss the index is unchanged, so the same level loads again. PayWin, which moves the
// index on, hides the replay button.
void GameManager::OnReplay() {
    LoadScene("MainGame");
}

void GameManager::GoToMenu() {
    FadeIn2(kHomeFadeSeconds, [this] {
        Utils::isHardMode = false;
        LoadScene("MainMenu");
        RefreshEventBadges();
    });
}

void GameManager::OnSkipByVideo() {
    RewardedVideo::RequestIfAvailable(*this, [this] { Spawn(*this, Skip()); });
}

Routine GameManager::Skip() {
    // Set first, so that a result panel still waiting out its delay gives up.
    leaving_ = true;
    // Kept because AdvanceLevel is about to change the index.
    const int skipped = Utils::CurrentLevel();
    // At once, so that a game that ends during the room's presentation keeps what the video paid for.
    AdvanceLevel();
    if (Utils::isHardMode) {
        LumenAnalytic::LogEventLevelSkipHardMode(Utils::currentCoin, Utils::CurrentHardLevel());
    } else if (LevelContainRoomItem) {
        LumenAnalytic::LogEventLevelSkip(Utils::currentCoin, skipped);
        const Action goOn = WhileAlive(*this, [this] { OnNextLevel(); });
        const bool presented = co_await AwardRoomItem(goOn, {});
        // The room now calls goOn once the item is placed; going on here as well would cut the
        // presentation short. If no room could be loaded, control falls through to OnNextLevel.
        if (presented) co_return;
    } else {
        LumenAnalytic::LogEventLevelSkip(Utils::currentCoin, Utils::CurrentLevel());
    }
    OnNextLevel();
}

}  // namespace vantry
