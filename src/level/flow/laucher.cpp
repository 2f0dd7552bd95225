/*
 * Resets the session's state and loads the menu while the current level and the menu room are
 * preloaded into BridgeData. The three loads run side by side and none waits for another here.
 * Once the menu scene is loaded, OnSceneLoaded runs the update check stored in the bridge and
 * starts the music.
 */
#include "level/flow/laucher.h"

#include <algorithm>

#include "engine/core/environment.h"
#include "engine/core/service.h"
#include "engine/haptics/haptics.h"
#include "level/flow/level_loading.h"
#include "meta/menu/menu_controller.h"
#include "meta/popups/game_popup.h"
#include "services/analytics/my_analytic.h"
#include "state/bridge/bridge_data.h"
#include "state/catalogue/config.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/sound/sound_manager.h"
#include "ui/loading/loader.h"

namespace vantry {
namespace {

/// The running version as the remote configuration writes it: "v1_4" for 1.4.
std::string RunningVersion() {
    std::string version = "v" + Service<Environment>().version;
    std::ranges::replace(version, '.', '_');
    return version;
}

Routine CheckForUpdate() {
    // The menu can appear before the remote values arrive, so the check waits for both them and
    // the popup hub.
    co_await Until([] {
        const auto remote = MyAnalytic::Instance();
        return remote && remote->IsFetchComplete() && GamePopup::Instance();
    });
    // Versions are compared for equality, not order: with 1.4 running, "v1_4" ends the check and
    // "v1_5" passes it.
    if (Data::DontShowUpdateAgain() || Data::currentVersion.empty() || Data::currentVersion == RunningVersion() ||
        !Utils::CheckInternetConnection()) {
        co_return;
    }

    if (Data::turnOnUpdate) {
        GamePopup::Instance()->ShowUpdatePopup(Data::updateDescription, Data::currentVersion,
                                               MenuController::SoundClickButton, MenuController::SoundClickButton);
    }
    // Reached even when the popup is turned off, and ends the check for this session. The early
    // exit above leaves the action in place.
    BridgeData::Instance()->showUpdatePopupAction = nullptr;
}

}  // namespace

void Laucher::Describe(Fields& fields) {
    fields("loader", loader);
    fields("bg", bg);
}

void Laucher::Start() {
    bg->SetActive(true);
    Utils::showNewWorld = false;
    Utils::isHardMode = false;
    Data::idEasterEgg = Data::kNoPet;
    Haptics::SetActive(Data::UserVibrate());
    Data::bannerId = Config::AdmobBannerId();
    Data::intertitialId = Config::AdmobInterstitialId();
    Data::rewardedId = Config::AdmobRewardedId();

    BridgeData& bridge = *BridgeData::Instance();
    // Stored before LoadMenu, because OnSceneLoaded reads it.
    bridge.showUpdatePopupAction = [] { Spawn(CheckForUpdate()); };
    bridge.StartDetectCountry();

    LoadMenu();
    Spawn(LoadLevel());
    Spawn(LoadRoom());
}

void Laucher::LoadMenu() {
    // Its screen fades away over the menu.
    Scenes::KeepAcrossLoads(loader->Object());

    // Load returns the subscription only after the callback has been built, so both share this
    // holder. The callback empties it, and so handles one scene load only.
    const auto registration = std::make_shared<Subscription>();
    const auto onLoaded = [registration](const std::string&, LoadMode) {
        std::exchange(*registration, {}).Dispose();
        OnSceneLoaded();
    };
    const Action startWaiting = [] { PostToMainThread([] { Spawn(WaitingDone()); }); };
    *registration = loader->Load("MainMenu", onLoaded, {startWaiting});
}

Routine Laucher::LoadLevel() {
    const Ref<LevelMap> level = co_await PreloadLevelTemplate(Utils::CurrentLevel());
    BridgeData& bridge = *BridgeData::Instance();
    // Fills both places, so the first level is ready for play and for replay. If the load fails,
    // GameManager::LoadLevel fetches the level itself.
    if (level) bridge.nextLevelLoaded = bridge.previousLevelLoaded = level;
}

Routine Laucher::LoadRoom() {
    const Ref<BaseRoom> room = co_await LoadRoomTemplate(Data::CurrentMenuWorld());
    if (room) BridgeData::Instance()->menuRoomPrefab = room;
}

Routine Laucher::WaitingDone() {
    co_await Until([] { return BridgeData::Instance()->nextLevelLoaded && BridgeData::Instance()->menuRoomPrefab; });
}

void Laucher::OnSceneLoaded() {
    CallIfSet(BridgeData::Instance()->showUpdatePopupAction);
    if (const auto sound = SoundManager::Instance()) sound->PlayBackgroundMusic();
}

}  // namespace vantry
