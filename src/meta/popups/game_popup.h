#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/singleton/singleton.h"
#include "meta/popups/popup_actions.h"
#include "ui/popup/uni_popup.h"

namespace vantry {

class BaseRoom;

/// The one place through which popups are opened, in the menu and in a level alike. It also owns the room views.
///
/// Each kind of popup has one copy, made at its first show and initialised at every show. Showing a kind that is
/// shown already does nothing. Popups never close themselves: the callbacks that end one close it first.
class GamePopup final : public Singleton<GamePopup> {
public:
    using Handler = Ref<Kestrune::Panelkit::UniPopupBase>;

    Ref<Canvas> canvas;      ///< The parent of the popups.
    Ref<Canvas> canvasRoom;  ///< The parent of the room views; its camera's depth orders them against the scene.

    Ref<BaseRoom> menuRoom;     ///< The room behind the menu.
    Ref<BaseRoom> currentRoom;  ///< The room shown at the end of a level.

    // The names of the templates, so that one is read only when its popup is first shown.
    std::string popupSettingPrefab, popupDailyrewardPrefb, popupSkinPrefab, popupRatePrefab, popupShopPrefab;
    std::string popupChooseLevelPrefab, popupUpdatePrefab, popupDebugPrefab, popupNotificationPrefab;
    std::string popupOkCloseNotificationPrefab, popupFlagPrefab, popupLeaderboardPrefab, popupLoginPrefab;
    std::string popupHardModePrefab, popupHardModeNotiPrefab, popupEasterPrefab, popupEventPrefab;

    // The copy of each kind; empty until its first show.
    Handler popupNotificationHandler, popupSettingHandler, popupDailyRewardHandler, popupSkinHandler;
    Handler popupRateHandler, popupLinkFacebook, popupShopHandler, popupUpdateHandler, popupDebugHandler;
    Handler popupChooseLevelHandler, popupFlagHander, popupLeaderboardHandler, popupHardModeNotiHandler;
    Handler popupOkCloseHandler, popupLoginHandler, popupHardModeHandler, popupEasterHandler, popupEventPrefabHandler;

    void Describe(Fields& fields) override;

    static bool IsShown(const Handler& handler) { return handler && handler->Object().ActiveSelf(); }
    /// The copy behind a handler, or null before its first show.
    template <class T>
    static T* Copy(const Handler& handler) {
        return dynamic_cast<T*>(handler.Get());
    }

    Kestrune::Panelkit::UniPopup& Popup();
    /// Closes the top popup.
    void Hide();

    // Rooms. Each waits for the bridge to hold its template, and is over during the call if it does.

    /// Shows the menu's room, or with `hide` only prepares it. `action` is for a new room's continue button.
    void ShowRoom(bool hide, bool isDance, Action action);
    /// Shows the bridge's current room above the level. With `force`, a room that is there already is replaced.
    void ShowRoomGameplay(bool hide, bool force, bool isDance, Action action);
    void HideRoom();
    /// Deactivates the menu's room, if there is one.
    void HideMenuRoom();
    /// Destroys the menu's room, if there is one, so that the next `ShowRoom` builds it from the bridge's template.
    void DiscardMenuRoom();
    /// Puts the room views back beneath the scene's interface.
    void LowerRooms();

    // Notices and the menu's own popups.

    void ShowNotificationPopup(Action actionOk, const std::string& message, const std::string& title = "",
                               const std::string& nameBtnOk = "OK");
    void ShowPopupGotoFacebook(Action actionBack, Action actionOk);
    void ShowUpdatePopup(const std::string& updateDescription, const std::string& newVersion, Action actionBack,
                         Action actionOk);
    void ShowChooseLevelPopup(Action actionBack);
    void ShowHardMode(Action actionBack);
    void ShowHardModeNotiPopup(Action actionBack, Action actionOk);
    void ShowDebugPopup(Action actionBack, Action actionOk);

    // Skins and pets.

    void ShowSkinPopup(Action actionBack, Action actionBuyByCoin, DailyRewardAction actionDailyReward,
                       ToShopAction actionToShop, Action actionBuyByVideo);
    void ShowPopupEaster(Action actionBack);

    // Rewards and prompts.

    void ShowDailyRewardPopup(Action actionBack, Action actionClaimByVideo, Action actionClaim,
                              std::function<void(int)> actionSpecial, Action actionUpdateCurrency,
                              ToShopAction actionToShop);
    void ShowPopupEvent(Action actionOpenPopup);
    void ShowShopPopup(Action actionBack, Action actionUpdateCurrentcy);
    void ShowRatePopup(Action actionBack, Action actionOk);

    // Settings and the account.

    void ShowSettingPopup(Action actionBack, Action actionSound, Action actionMusic, Action actionVibrate);
    void ShowOkCloseNotification(Action actionRestore, Action actionBackup, const std::string& message,
                                 const std::string& title, int serverLevel, int serverCoin, int serverTotalSkin,
                                 const std::string& titleRight, const std::string& titleLeft, bool isBackup);
    void ShowFlagPopup();
    void ShowLeaderboard();
    void ShowPopupLogin(Action actionOpenPopup);

    // Castles and gift codes are not on offer, so these show nothing.

    void ShowCastlePopup(Action /*actionBack*/, Action /*actionCloseBoard*/, Action /*actionBuild*/,
                         ToShopAction /*actionToShop*/) {}
    void ShowGiftCodePopup(Action /*actionOk*/, Action /*actionBack*/) {}
    void ShowGiftCodeCompletesPopup(Action /*actionOk*/, Action /*actionBack*/, int /*idBoss*/, int /*idPrincess*/,
                                    const std::string& /*title*/, const std::string& /*message*/) {}

private:
    /// Unless the kind is shown: makes its copy if need be, hands it to `initialise` and puts it on the stack.
    template <class T, class Initialise>
    void Open(const std::string& prefab, Handler& handler, Initialise initialise) {
        if (IsShown(handler)) return;
        if (!handler) handler = CreatePopup(prefab);
        initialise(handler->Object().Require<T>());
        Popup().Show(*handler);
    }
    Handler CreatePopup(const std::string& prefab);

    /// A callback that closes the top popup and then calls `action`, if there is one.
    Action Closing(Action action = {});
    /// Dresses the hero in the menu's room in the chosen skin.
    void ReskinMenuRoom();

    Routine CreateMenuRoom(bool hide, bool isDance, Action action);
    Routine CreateGameplayRoom(bool hide, bool isDance, Action action);

    std::optional<Kestrune::Panelkit::UniPopup> uniPopup_;
};

}  // namespace vantry
