#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/label.h"
#include "meta/popups/popup_actions.h"
#include "state/catalogue/hero_data.h"
#include "ui/controls/uni_button.h"

namespace vantry {

/// The main menu: it shows the level and the coins over the chosen world's room, opens the popups and starts a level.
class MenuController final : public Component {
public:
    using MenuButton = Ref<Kestrune::Panelkit::UniButton>;

    static inline Ref<MenuController> instance;
    /// The heroes that the timed event awards, in catalogue order.
    static inline std::vector<Info> SkinValentine;

    MenuButton btnDebug, btnSetting, btnDailyReward, btnLevel, btnSkinShop;
    MenuButton btnStartLevel, btnToShop, btnHardMode, btnPet, btnEvent;
    /// Keeps fingers off while the room is being changed.
    Ref<SceneObject> block;
    Ref<Label> txtCoin;
    Ref<SceneObject> warningDailyReward;     ///< The badge of the daily calendar.
    Ref<SceneObject> warningEvent;           ///< The badge of the pets.
    Ref<SceneObject> warningEventValentine;  ///< The badge of the timed event.
    Ref<Label> txtCurrentLevel;
    /// Shown once the room stands.
    Ref<SceneObject> homePanel;
    Ref<CanvasGroup> fade;
    Sprite hardModeSprite, hardModeSpriteLock;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;

    static void SoundClickButton();
    /// Leaves the menu for the gameplay scene, without a fade.
    static void LoadGameplay();

    /// Shows the coin count.
    void RefreshCoins();
    /// Shows the level, the coin count and whether hard mode is open.
    void RefreshProgress();

    /// Starts the level with its sound and music.
    void StartLevel();
    void InternalNextLevel();
    void FadeIn2(float duration, Action action);

    void ShowSetting();
    void ShowDailyReward(Action actionUpdateCurrency);
    void ShowEventReward(Action actionUpdateCurrency = {});
    void ShowSkinShop();
    /// Has the shape of a `ToShopAction`.
    void ShowShop(Action updateCurrency = {}, Action unused = {}, Action actionRefreshAllItem = {});
    /// `ShowShop` as a callback for a popup.
    ToShopAction ToShop();
    void ShowCastle();
    void ShowChoseLevel();
    void ShowHardModeNotiPopup();

    /// Refreshes the pets' badge and the coins, and saves.
    void RefreshNotiPet();
    /// Shows the daily calendar's badge if today's gift waits; it never hides it.
    void CheckDisplayWarningDailyGift();
    void CheckDisplayWarningDailyGiftEvent();

    void OnSettingButtonPressed();
    void OnDailyRewaredButtonPressed();
    void OnSkinButtonPressed();
    void OnHardModeButtonPressed();
    void OnPetButtonPressed();
    void OnStartLevelButtonPressed();
    void OnLevelButtonPressed();
    void OnShopButtonPressed();
    void OnEventButtonPressed();
    void OnDebugButtonPressed();
    void OnLeaderboardButtonPressed();
    void OnFacebookButtonPressed();
    void OnCastleButtonPressed();

private:
    Routine Open();
    void BindButtons();
    void SaveAndRefreshCoins();

    /// `callback` for a popup to keep. Popups outlive the menu, and it does nothing once the menu is gone.
    template <class Callback>
    auto WhileOpen(Callback callback) {
        return WhileAlive(*this, std::move(callback));
    }
};

}  // namespace vantry
