#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/physics/physics_material.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "level/flow/game_state.h"
#include "level/flow/quest_type.h"

namespace vantry {

namespace Kestrune::Timer {
class Timer;
}

class Button;
class CamFollow;
class CanvasGroup;
class CoinGeneration;
class Image;
class Label;
class LevelMap;
class LevelRoot;
class MapLevelManager;
class PopupGift;
class PopupNewSkin;
class WinProgressHandle;

/// The icon and the words of one kind of quest.
struct MissionType {
    Sprite spr_;
    /// For a room item, a pattern that takes the item's name.
    std::string strQuest;

    void Describe(Fields& fields) {
        fields("spr_", spr_);
        fields("strQuest", strQuest);
    }
};

/// Runs one attempt at a level, from loading it to paying for it. Every attempt has a freshly loaded "MainGame" scene,
/// and so a fresh manager.
class GameManager final : public Component {
public:
    static inline Ref<GameManager> instance;

    // The attempt

    EGameState gameState = EGameState::Begin;
    /// The scene holds a level of its own, so none is loaded.
    bool isTest = false;
    /// The hero may walk.
    bool playerMove = false;
    /// The hero's death has begun. See `IsLost`.
    bool isShowLosing = false;
    /// The event popup is open, so presses do not reach the level.
    bool isShowEvent = false;
    /// This attempt's gold medal has been paid.
    bool isPlus = false;
    bool canUseTrail = false;
    int CurrentLevel = 0;
    int CurrentHardLevel = 0;
    /// The gems still in play.
    int TotalGems = 0;
    int EnemyKill = 0;
    /// The coins with which the attempt began.
    int CoinTemp = 0;
    Ref<MapLevelManager> mapLevel;
    Ref<LevelRoot> Root;
    /// What the camera closes in on at the end.
    Ref<SceneObject> gTargetFollow;
    /// What the portals have taken, and will not take again.
    std::vector<Ref<SceneObject>> targetCollects;
    /// The surface of liquid that has turned to stone.
    PhysicsMaterial matStone;
    /// Shared with the rate popup, for its wait on a review.
    CancellationSource Source;
    Subscription DisposableChangeStone;
    /// The cooldown of `VibrateStone`, while one runs.
    std::shared_ptr<Kestrune::Timer::Timer> TimerChangeStone;

    // What has happened once in this attempt, and is not to be felt or heard again

    bool FlagCharacterCollectGem = false;
    bool FlagGemMeetLava = false;
    bool FlagCharacterDie = false;
    bool FlagHostageMeetCharacter = false;
    bool FlagHostageDie = false;
    bool FlagSoundCoinStickbarrie = false;
    bool FlagSoundWaterStickbarrie = false;
    bool FlagSoundLavaStickbarrie = false;
    /// The hero took the room item.
    bool FlagGetRoomItem = false;
    /// The level holds a room item that is still locked.
    bool LevelContainRoomItem = false;

    // The screen

    Ref<SceneObject> canvasUI;
    Ref<Image> background;
    /// Five levels in a row share an entry.
    std::vector<Sprite> backgroudSprites;
    Ref<CanvasGroup> fade;
    Ref<CamFollow> _camFollow;

    // The top bar and the quest banner

    /// What the end panel takes the place of.
    Ref<SceneObject> playControls;
    Ref<Button> BtnEvent, btnCastle, btnToShop, btnToShop2;
    Ref<SceneObject> BtnReplay, warningEventValentine, notiCastle;
    Ref<Label> txtCoin, txtQuestText;
    Ref<Image> imgQuestImage;
    MissionType mSavePrincess, mCollect, mOpenChest, mKill, mCollectRoomItem;

    // The end panel

    /// Shown for a loss too, and then with `loseSp`.
    Ref<Image> gPanelWin;
    Sprite winSp, loseSp;
    Ref<SceneObject> titleWin, titleLose, btnx3Coin, btnTabNext, bouderCoinFly;
    /// The fireworks.
    Ref<SceneObject> phaohoa;
    /// What a loss offers in hard and in normal mode.
    Ref<SceneObject> loseObj, loseObjNormal;
    Ref<Label> levelTextGameOver, txtCoinWin, txtCoinReward, txtX5CoinReward;
    /// The marks that a video is still loading.
    Ref<SceneObject> fetchSkipLevelInGame, fetchIncreaseRewardWin, fetchSkipLevelLose;
    Ref<WinProgressHandle> progressHandle;
    Ref<PopupNewSkin> popupNewSkin;
    Ref<PopupGift> popupGift;
    Ref<CoinGeneration> coinGeneration;
    /// The name of the haptic pattern of a win.
    std::string winAhapFile;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // Starting. Levels are counted from 0, and the loads go on after the call.

    void LoadLevelToPlay(int levelIndex);
    void LoadHardLevelToPlay(int hardLevel);
    void FirstPlayLevel(int level);
    void FirstPlayHardLevel(int hardLevel);
    /// Takes `level`, which is in the scene, as the one being played.
    void Adopt(MapLevelManager& level);
    void ResetFlagNextLevel();
    /// Writes the quest on the banner. A hostage level also draws the egg shard that it pays.
    void OnInitQuestText(EQuestType eQuestType);
    void OnChange(Sprite sprite, const std::string& text);
    /// Shows the player's coins.
    void OnUpdateCoin();

    // Ending. Level objects go through `MapLevelManager::OnWin` and `OnLose`.

    /// Whether a loss has begun. It holds for the rest of the attempt.
    bool IsLost() const { return isShowLosing || lost_; }
    void ShowWinPanel();
    void ShowLosePanel();
    Routine IEWaitToShowWinLose(bool isWin);
    void LoseDisplay();
    /// Has the camera close in on `gTargetFollow`.
    void ActiveCamEff();
    /// Asks for a rating, if the schedule says that this is the level for it.
    void CheckShowRate();

    // Going on. All but the multiplied coins end in a new scene.

    void OnNextLevel();
    void OnNextLevel(const Action& actionIncreaseLevel);
    void OnReplay();
    void GoToMenu();
    /// Leaves hard mode for the current normal level.
    void ToNormal();
    void OnX2Coin();
    void OnSkipByVideo();

    // Haptics and sounds

    void SelectionButton();
    void SuccessButton();
    void WarningButton();
    void FailureButton();
    void RigidButton();
    void SoftButton();
    void LightButton();
    void MediumButton();
    void HeavyButton();
    /// The rigid pulse, at most once in 0.2 s.
    void VibrateStone();
    void PlayWinAhap();
    /// The crack of new stone, and the first time also the hiss.
    void PlaySoundLavaOnWater();
    void SoundClickButton();

    // Fades of the whole screen. Each ends by calling `action`, if there is one.

    /// To black, and then the cover is taken away.
    void FadeIn(float duration, Action action = {});
    /// To black, for good.
    void FadeIn2(float duration, Action action = {});
    /// From black.
    void FadeOut(float duration, Action action = {});

    // The top bar

    void OnEventButtonPressed();
    void OnCastleButtonPressed();
    void OnToShopButtonPressed();
    void OnClickEvent();
    void ShowEvent();
    void ShowCastle();
    void ShowShop(Action updateCurrency);
    void ShowDailyReward(Action actionUpdateCurrency);
    /// Refreshes the event's badge.
    void CheckDisplayWarningDailyGiftEvent();
    void RefreshNotiCastle();
    /// Pays `bonus` gold medals, and shows medals flying across the screen.
    void GenerateCoin(Ref<SceneObject> from, Ref<SceneObject> to, int bonus);

    // The offers of a full progress bar, each paid for by a video

    void DisplayPopupNewSkin(int skinId, const std::string& skinName, const std::string& cost);
    void DisplayPopupGift();
    void OnClaimSkin(int skinId, const std::string& skinName, Action changeAnimation, Action claimSuccess);
    void OnClaimGift(Action actionChangeAnimation, Action action);

private:
    /// The number that the player knows the current level by, in either mode.
    static int LevelNumber();

    Routine LoadLevel(int levelIndex);
    Routine LoadHardLevel(int hardLevel);
    void CreateRoot(int level);
    void Place(const LevelMap& level);

    void PayWin();
    /// Moves the counter of the current mode on by one level.
    static void AdvanceLevel();
    static void Save();
    Routine Skip();
    void ShowEndPanel();
    /// The sound, fireworks and camera of a win, for a room to set off when the player leaves it.
    Action Celebration();
    bool HasWonRoomItem() const;
    /// Unlocks the level's room item, has its room present it after a fade, and opens the next world if that is due.
    /// Gives false if the room could not be loaded, and then neither action will be called.
    Task<bool> AwardRoomItem(Action onPlaced, Action onRoomLeft);
    /// Loads the room that the world after a newly opened one will need.
    static Routine PrefetchRoom();
    void ReloadWithoutLevel();

    /// The back action of the popups that this scene opens.
    Action OnPopupClosed();
    /// `ShowShop` as a callback for a popup.
    std::function<void(Action, Action, Action)> ToShop();
    void Fade(float fromAlpha, float toAlpha, float duration, Action action);

    bool lost_ = false;
    /// The win relay has begun.
    bool flagCheckFetchRewardIcon_ = false;
    /// The room's reveal, not the end panel, sets off the fireworks and the camera.
    bool isActiveCameraEffect_ = false;
    bool playingSoundLava_ = false;
    /// The way out has been chosen, so the attempt can no longer be won or lost.
    bool leaving_ = false;
};

}  // namespace vantry
