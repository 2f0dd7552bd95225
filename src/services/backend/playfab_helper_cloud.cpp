/*
 * Runs the cloud backup and the restore on the social account's session. FacebookLogin stores the
 * mode and the callbacks, then a successful login leads to LoadUserData and on to
 * OnUserDataLoaded, which decides between storing at once, refusing and asking the player. The
 * answer runs SaveUserData or RestoreUserData. The mode and callbacks are shared fields, so a
 * second FacebookLogin replaces those of the first.
 */
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "level/flow/level_loading.h"
#include "meta/menu/menu_controller.h"
#include "meta/popups/game_popup.h"
#include "meta/rooms/base_room.h"
#include "services/backend/backup_record.h"
#include "services/backend/notices.h"
#include "services/backend/playfab_helper.h"
#include "services/social/facebook_manager.h"
#include "services/social/popup_setting.h"
#include "state/bridge/bridge_data.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"

namespace vantry {
namespace {

constexpr const char* kDeviceTitle = "Device Data";
constexpr const char* kServerTitle = "Server Data";
constexpr const char* kBackupQuestion =
    "Do you want to backup data\nfrom your device to server?\n\nData in server will be overrode";
constexpr const char* kReplaceQuestion =
    "The backup on the server is damaged.\nDo you want to replace it\nwith the data from your device?";
constexpr const char* kRestoreQuestion =
    "Do you want to restore data\nfrom your server to device?\n\nData in device will be overrode";

// Gives null when there is no hub, so callers test the result.
Ref<PopupSetting> SettingsPopup() {
    const auto hub = GamePopup::Instance();
    return hub ? GamePopup::Copy<PopupSetting>(hub->popupSettingHandler) : nullptr;
}

void BlockSettings(bool blocked) {
    if (const auto settings = SettingsPopup()) settings->SetActiveBlock(blocked);
}

void ShowRestoredValues() {
    if (const auto menu = MenuController::instance) {
        menu->RefreshProgress();
    }
    if (const auto settings = SettingsPopup()) settings->ApplyStoredSettings();
}

Task<> ReloadLevel() {
    // The level is loaded before either field is set, so a load that throws leaves both as they
    // were. Both then point to the same level, as the old neighbours belong to the replaced
    // progress.
    const Ref<LevelMap> level = co_await LoadLevelTemplate(Utils::CurrentLevel());
    const auto bridge = BridgeData::Instance();
    bridge->nextLevelLoaded = level;
    bridge->previousLevelLoaded = level;
}

Task<> ReloadRoom() {
    const auto bridge = BridgeData::Instance();
    const Ref<SceneObject> room = co_await bridge->GetRoom(Data::CurrentMenuWorld());
    bridge->menuRoomPrefab = room->Require<BaseRoom>();
}

/// A template that does not load leaves the one that was prepared before.
Task<> IfItLoads(Task<> reload) {
    // Only AssetError is absorbed. It surfaces at the co_await, which is why that stands inside
    // the try.
    try {
        co_await reload;
    } catch (const AssetError& error) {
        Log::Error("{}", error.what());
    }
}

void RebuildMenuRoom() {
    const auto hub = GamePopup::Instance();
    if (!hub) return;
    // The old room is discarded first, so that ShowRoom does not meet the one from before the
    // restore.
    hub->DiscardMenuRoom();
    hub->ShowRoom(/*hide=*/!MenuController::instance, /*isDance=*/true, {});
}

}  // namespace

void PlayfabHelper::FacebookLogin(const std::string& tokenId, Action actionCompleted, bool isBackup, Action funcLogin) {
    socialToken_ = tokenId;
    // Set before the request goes out: a device login that answers late sees it and does not
    // report itself as logged in.
    socialSession_ = true;
    isBackup_ = isBackup;
    funcLogin_ = std::move(funcLogin);
    actionCompleted_ = std::move(actionCompleted);
    const auto onSuccess = [this](const std::string& playerId) { OnLoginSuccessFacebook(playerId); };
    const auto onFailure = [this](const ServiceError& error) { OnLoginFailureFacebook(error); };
    // BeginLogin also clears the device's login status, so the next EnsureLogin signs the device
    // in again instead of using the social account for the rankings.
    BeginLogin().LoginWithSocialToken(tokenId, WhileAlive(*this, onSuccess), WhileAlive(*this, onFailure));
}

void PlayfabHelper::OnLoginSuccessFacebook(const std::string& playerId) {
    // Runs as soon as the login succeeds, before the backup is read; funcLogin_ waits for the
    // whole operation.
    CallIfSet(actionCompleted_);
    LoadUserData(playerId);
}

void PlayfabHelper::OnLoginFailureFacebook(const ServiceError& error) {
    // A refused token would be refused again, so the next attempt must sign in afresh.
    if (const auto social = FacebookManager::Instance(); social && error.IsRefusal()) social->Logout({});
    // Lifts the block on this path too, or the settings would stay blocked after a failed login.
    BlockSettings(false);
    OnlineNotices::Show(OnlineNotices::kLoginError);
}

void PlayfabHelper::SaveUserData() {
    DataController::instance->SaveData();
    // The leaderboard may have logged the device in since, and no restore would find a backup stored there.
    if (!std::exchange(socialSession_, true)) BeginLogin().LoginWithSocialToken(socialToken_, {}, {});

    // Copies the mode and the callback instead of capturing `this`, so the answer can be handled
    // even if the helper is gone or another login has replaced those fields. The version rises
    // only once the server has accepted the record.
    const auto onStored = [isBackup = isBackup_, announce = funcLogin_] {
        Data::SetDataVersion(Data::DataVersion() + 1);
        if (!isBackup) {
            OnlineNotices::Show(OnlineNotices::kNothingToRestore);
        } else {
            CallIfSet(announce);
        }
    };
    Service<Backend>().SetPlayerData(BackupRecord::Write(), onStored,
                                     [](const ServiceError& error) { Log::Error("ERROR:{}", error.message); });
}

void PlayfabHelper::LoadUserData(const std::string& playerId) {
    // Keeps its own copy of the mode for the same reason. Only a restore tells the player about
    // the failure; a backup just logs it.
    const auto onError = [isBackup = isBackup_](const ServiceError& error) {
        Log::Error("The backup could not be read: {}", error.message);
        if (!isBackup) OnlineNotices::Show(OnlineNotices::kCheckConnection);
    };
    Service<Backend>().GetPlayerData(
        playerId, WhileAlive(*this, [this](const PlayerData& data) { OnUserDataLoaded(data); }), onError);
}

void PlayfabHelper::OnUserDataLoaded(const PlayerData& data) {
    // With no backup there is nothing to compare or overwrite, so the save is stored without a
    // question in either mode.
    if (!BackupRecord::Exists(data)) return SaveUserData();
    const auto summary = BackupRecord::Summarise(data);
    if (!summary && !isBackup_) return OnlineNotices::Show(OnlineNotices::kDamagedBackup);
    // A damaged record may be overwritten, or the account could never hold a backup again. It shows as an empty save.
    const BackupRecord::Summary stored = summary.value_or(BackupRecord::Summary());
    // A missing summary can only mean a backup here, because a restore has already returned above.
    const char* question = !summary ? kReplaceQuestion : isBackup_ ? kBackupQuestion : kRestoreQuestion;

    const auto hub = GamePopup::Instance();
    // Without a hub the player cannot be asked, so neither side is overwritten.
    if (!hub) return;
    // The record is captured by value because the reference ends with this callback. The titles
    // put the source on the left and the target on the right: a backup shows "Device Data" left
    // and "Server Data" right.
    hub->ShowOkCloseNotification(WhileAlive(*this, [this, data] { Spawn(*this, RestoreUserData(data)); }),
                                 WhileAlive(*this, [this] { SaveUserData(); }), question,
                                 isBackup_ ? "BACKUP DATA" : "RESTORE DATA", stored.level, stored.coins, stored.skins,
                                 /*titleRight=*/isBackup_ ? kServerTitle : kDeviceTitle,
                                 /*titleLeft=*/isBackup_ ? kDeviceTitle : kServerTitle, isBackup_);
}

// Takes the record by value, so the coroutine owns it across its suspensions.
Routine PlayfabHelper::RestoreUserData(PlayerData data) {
    if (!BackupRecord::Restore(data)) {
        OnlineNotices::Show(OnlineNotices::kDamagedBackup);
        co_return;
    }
    // The record brought a login id of its own.
    ResetRun();
    DataController::instance->LoadByServer();
    ShowRestoredValues();

    // The settings stay blocked while the level and the room load, since both waits hand control
    // back to the game.
    BlockSettings(true);
    co_await IfItLoads(ReloadLevel());
    co_await IfItLoads(ReloadRoom());
    // Has to follow ReloadRoom, which sets the prefab for the restored world.
    RebuildMenuRoom();
    BlockSettings(false);
    // Last, so the caller hears of success only after the menu shows the restored game.
    CallIfSet(funcLogin_);
}

}  // namespace vantry
