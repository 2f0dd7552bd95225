#include <algorithm>
#include <span>

#include "level/actors/room_item.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_loading.h"
#include "level/flow/map_level_manager.h"
#include "meta/popups/game_popup.h"
#include "meta/rooms/base_room.h"
#include "state/bridge/bridge_data.h"
#include "state/catalogue/config.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"

namespace vantry {
namespace {

constexpr float kRoomFadeSeconds = 1;
/// Completing the room of a later world than this opens nothing: only the last world has none after it.
constexpr int kLastWorldThatOpensAnother = kWorldCount - 2;

/// Where a room item belongs.
struct ItemPlace {
    int world = 0;
    int slot = 0;

    bool& Unlocked() const { return DataController::instance->SaveItems.at(world * kItemsPerWorld + slot).unlock; }
};

ItemPlace ItemOf(const MapLevelManager& level) {
    const RoomItem* item = level.trTarget ? level.trTarget->GetComponent<RoomItem>() : nullptr;
    // An item that fell or burned is not the quest target, but it left word of itself when it started.
    return item ? ItemPlace{item->roomId, item->id} : ItemPlace{Utils::roomId, Utils::roomItemId};
}

bool IsRoomComplete(int world) {
    const auto items = std::span(DataController::instance->SaveItems).subspan(world * kItemsPerWorld, kItemsPerWorld);
    return std::ranges::all_of(items, &SaveItem::unlock);
}

void Present(Ref<BaseRoom> room, int slot, const Action& onPlaced, const Action& onRoomLeft) {
    BridgeData& bridge = *BridgeData::Instance();
    GamePopup& hub = *GamePopup::Instance();
    // The bridge may hold the next world's room by now, and that one is to be shown only after this.
    const Ref<BaseRoom> newest = std::exchange(bridge.currentRoomPrefab, room);
    hub.ShowRoomGameplay(false, false, false, {});
    bridge.currentRoomPrefab = newest;
    hub.currentRoom->UnlockItem(slot, onPlaced, onRoomLeft);
}

Routine OpenNextWorld() {
    Utils::showNewWorld = false;
    const int world = Data::CurrentWorld() + 1;
    Data::SetCurrentWorld(world);
    const Ref<BaseRoom> room = co_await LoadRoomTemplate(world);
    if (!room) co_return;

    BridgeData& bridge = *BridgeData::Instance();
    bridge.currentRoomPrefab = bridge.menuRoomPrefab = room;
    Data::SetCurrentMenuWorld(world);
    GamePopup::Instance()->DiscardMenuRoom();
    GamePopup::Instance()->ShowRoom(true, false, {});
    Utils::showNewWorld = true;
}

}  // namespace

bool GameManager::HasWonRoomItem() const {
    return mapLevel->eQuestType == EQuestType::CollectRoomItem && FlagGetRoomItem && !ItemOf(*mapLevel).Unlocked();
}

Task<bool> GameManager::AwardRoomItem(Action onPlaced, Action onRoomLeft) {
    const ItemPlace item = ItemOf(*mapLevel);
    item.Unlocked() = true;
    DataController::instance->SaveItem();
    Data::SetCurrentWorld(item.world);

    const Ref<BaseRoom> room = co_await LoadRoomTemplate(item.world);
    if (!room) co_return false;
    BridgeData::Instance()->currentRoomPrefab = room;
    FadeIn(kRoomFadeSeconds, [=] { Present(room, item.slot, onPlaced, onRoomLeft); });

    if (!IsRoomComplete(item.world)) {
        GamePopup::Instance()->ShowRoom(true, false, {});
    } else if (item.world <= kLastWorldThatOpensAnother) {
        co_await OpenNextWorld();
    }
    co_return true;
}

Routine GameManager::PrefetchRoom() {
    const int world = Data::CurrentWorld() + 1;
    if (!Utils::showNewWorld || world >= Config::MaxLevelCanReach() / kLevelsPerWorld) co_return;
    const Ref<BaseRoom> room = co_await LoadRoomTemplate(world);
    BridgeData::Instance()->newRoomPrefab = room;
}

}  // namespace vantry
