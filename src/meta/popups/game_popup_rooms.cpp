/*
 * Creates, shows, hides and discards the room behind the menu and the room at the end of a level.
 * Both hang under canvasRoom and share its camera, whose depth decides whether they lie above the
 * level. Creation runs in routines that wait for the bridge's template, so state is checked again
 * after the wait.
 */
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "meta/popups/game_popup.h"
#include "meta/rooms/base_room.h"
#include "state/bridge/bridge_data.h"

namespace vantry {
namespace {

constexpr float kDepthBehindInterface = 0;
constexpr float kDepthAboveLevel = 3;

}  // namespace

void GamePopup::ShowRoom(bool hide, bool isDance, Action action) {
    Spawn(*this, CreateMenuRoom(hide, isDance, std::move(action)));
}

Routine GamePopup::CreateMenuRoom(bool hide, bool isDance, Action action) {
    const Ref<BridgeData> bridge = BridgeData::Instance();
    // An existing room also ends the wait, since it can be shown again without the template.
    co_await Until([&] { return menuRoom || bridge->menuRoomPrefab; });

    if (!menuRoom) {
        // A room made with `hide` starts inactive and is not initialised; a later ShowRoom finds
        // it inactive and does both.
        menuRoom = Instantiate(*bridge->menuRoomPrefab, {.parent = &canvasRoom->Object(), .active = !hide});
        if (!hide) menuRoom->Initialized(isDance);
        menuRoom->ActionActiveCameraEffect = std::move(action);
    } else if (!menuRoom->Object().ActiveSelf()) {
        menuRoom->Object().SetActive(!hide);
        menuRoom->Initialized(isDance);
    }
}

void GamePopup::ShowRoomGameplay(bool hide, bool force, bool isDance, Action action) {
    // The hub outlives levels, so the room that it kept may be of another world than the one now played.
    const Ref<BaseRoom> wanted = BridgeData::Instance()->currentRoomPrefab;
    if (currentRoom && (force || (wanted && wanted->roomId != currentRoom->roomId))) {
        currentRoom->Object().Destroy();
        // Clearing the reference sends the code below into its creation branch.
        currentRoom = nullptr;
    }

    if (!currentRoom) {
        Spawn(*this, CreateGameplayRoom(hide, isDance, std::move(action)));
    } else if (!currentRoom->Object().ActiveSelf()) {
        canvasRoom->worldCamera->depth = kDepthAboveLevel;
        currentRoom->Object().SetActive(true);
        currentRoom->Initialized(isDance);
    }
}

Routine GamePopup::CreateGameplayRoom(bool hide, bool isDance, Action action) {
    const Ref<BridgeData> bridge = BridgeData::Instance();
    co_await Until([&] { return static_cast<bool>(bridge->currentRoomPrefab); });
    // Two calls may wait for the same template. The first to resume makes the room, and without
    // this check the second would make another and lose the reference to the first.
    if (currentRoom) co_return;

    canvasRoom->worldCamera->depth = kDepthAboveLevel;
    currentRoom = Instantiate(*bridge->currentRoomPrefab, {.parent = &canvasRoom->Object(), .active = !hide});
    currentRoom->Initialized(isDance);
    currentRoom->ActionActiveCameraEffect = std::move(action);
}

void GamePopup::HideRoom() {
    if (currentRoom) currentRoom->Object().SetActive(false);
}

void GamePopup::HideMenuRoom() {
    if (menuRoom) menuRoom->Object().SetActive(false);
}

void GamePopup::DiscardMenuRoom() {
    if (menuRoom) menuRoom->Object().Destroy();
    menuRoom = nullptr;
}

void GamePopup::LowerRooms() {
    // The camera is shared, and ShowRoom leaves its depth alone, so the value 3 set for a level's
    // room stays until this puts back 0.
    canvasRoom->worldCamera->depth = kDepthBehindInterface;
}

void GamePopup::ReskinMenuRoom() {
    if (menuRoom) menuRoom->WearCurrentSkin();
}

}  // namespace vantry
