/*
 * Follows decorated rooms through the menu and the end of a level: when a room is created, which
 * decorations it shows, and how a newly won item is revealed and saved. Room templates are handed
 * over through BridgeData, and the Hub turns them into the menu room or the current room.
 * ShowAtLevelEnd sets up the second path, after which UnlockItem starts the reveal and the pilot
 * steps through it by taps and waits.
 */
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "meta/menu/menu_fixture.h"
#include "meta/rooms/base_room.h"
#include "meta/rooms/open_item.h"
#include "meta/rooms/room_items.h"
#include "state/bridge/bridge_data.h"

namespace vantry {
namespace {

class RoomsTest : public MenuFixture {
protected:
    // Worlds count from 0 and templates from 1, so world 4 loads rooms/Room5.
    static BaseRoom& Prefab(int world) {
        return Templates::Load("rooms/Room" + std::to_string(world + 1)).Require<BaseRoom>();
    }

    /// Shows a world's room as the end of a level does.
    BaseRoom& ShowAtLevelEnd(int world) {
        Hub().HideMenuRoom();
        Menu().homePanel->SetActive(false);
        // The template must be in place before ShowRoomGameplay, which takes the room from it.
        BridgeData::Instance()->currentRoomPrefab = Prefab(world);
        Hub().ShowRoomGameplay(false, false, false, {});
        return *Hub().currentRoom;
    }

    // Draws one character per slot, in slot order: x for a visible decoration, a dot for a hidden
    // one.
    static std::string Decorations(const BaseRoom& room) {
        std::string shown;
        for (const auto& item : room.itemLocks) shown += item->ActiveSelf() ? 'x' : '.';
        return shown;
    }
};

TEST(RoomItems, AreNamedByCountryAndPlace) {
    EXPECT_EQ(UtilEx::NameSkin(ERoomItem::I5_3), "Korea/I5_3");
    // Both arguments count from 0 and the name from 1: (11, 7) gives I12_8. World 12 is therefore
    // past the end.
    EXPECT_EQ(UtilEx::NameSkin(RoomItemAt(11, 7)), "Brazil/I12_8");
    EXPECT_THROW(UtilEx::NameSkin(RoomItemAt(12, 0)), ArgumentOutOfRangeError);
    EXPECT_THROW(UtilEx::NameSkin(RoomItemAt(0, -1)), ArgumentOutOfRangeError);
}

TEST_F(RoomsTest, TheMenuRoomIsMadeOnceWhenItsTemplateArrives) {
    OpenMenu();
    Hub().DiscardMenuRoom();
    // Without a template ShowRoom can only wait. Two requests are made meanwhile, and a single
    // room must come of them, hidden until it is shown.
    BridgeData::Instance()->menuRoomPrefab = nullptr;
    Hub().ShowRoom(true, false, {});
    Hub().ShowRoom(true, false, {});
    pilot->Wait(0.1f);
    EXPECT_FALSE(Hub().menuRoom);

    BridgeData::Instance()->menuRoomPrefab = Prefab(1);
    pilot->Step();
    EXPECT_EQ(Hub().canvasRoom->Object().ChildCount(), 1);
    EXPECT_FALSE(IsActive("Room2"));

    // With eight items per world, world 1 owns 8 to 15. Items 8, 11 and 15 fill slots 0, 3 and 7;
    // 7 and 16 belong to its neighbours and must not show.
    for (const int item : {7, 8, 11, 15, 16}) Saves().SaveItems[item].unlock = true;
    Hub().ShowRoom(false, true, {});
    EXPECT_TRUE(IsActive("Room2"));
    EXPECT_EQ(Decorations(*Hub().menuRoom), "x..x...x");
    EXPECT_EQ(Hub().menuRoom->skeleton->AnimationName(), "Dance");
}

TEST_F(RoomsTest, ARevealFliesTheItemToItsPlaceAndSavesIt) {
    OpenMenu();
    BaseRoom& room = ShowAtLevelEnd(0);
    // One past the last slot: nothing is opened.
    room.UnlockItem(kItemsPerWorld, {}, {});
    EXPECT_FALSE(IsActive("openItem"));

    int completed = 0;
    int continued = 0;
    room.UnlockItem(
        2, [&] { ++completed; }, [&] { ++continued; });
    pilot->Tap("btnOpen");
    pilot->Wait(0.45f);
    EXPECT_LT(glm::distance(room.openItem->skeleton->Object().Position(), room.itemLocks[2]->Position()), 10);
    // The flying item is already at its place, but the room's own decoration appears only later.
    EXPECT_EQ(Decorations(room), "........");
    pilot->Wait(2.9f);
    EXPECT_EQ(Decorations(room), "..x.....");
    EXPECT_FALSE(IsActive("btnContinue"));
    Saves().LoadItem();
    EXPECT_TRUE(Saves().SaveItems[2].unlock);

    pilot->Tap("btnContinue");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(IsActive("Room1"));
    EXPECT_EQ(Hub().canvasRoom->worldCamera->depth, 0);

    // The panel is ready again, and a room kept from another world is not reused.
    ShowAtLevelEnd(0).UnlockItem(3, {}, {});
    EXPECT_TRUE(IsActive("btnOpen") && IsActive("openItem/txtMessage"));
    Hub().HideRoom();
    EXPECT_EQ(ShowAtLevelEnd(4).roomId, 4);
}

TEST_F(RoomsTest, TheLastItemLeadsIntoTheNextWorldsRoom) {
    OpenMenu();
    bool continued = false;
    ShowAtLevelEnd(0).UnlockItem(7, {}, [&] { continued = true; });
    // The next world's template and the flag are set while the reveal is waiting, before btnOpen
    // is tapped.
    BridgeData::Instance()->currentRoomPrefab = Prefab(1);
    Utils::showNewWorld = true;
    pilot->Tap("btnOpen");
    pilot->Wait(4.8f);
    EXPECT_TRUE(IsActive("Room2"));
    EXPECT_FALSE(IsActive("Room1") || IsActive("btnContinue"));

    pilot->Tap("btnContinue");
    EXPECT_TRUE(continued);
    EXPECT_FALSE(Utils::showNewWorld);
    EXPECT_TRUE(Saves().SaveItems[7].unlock);
    // Item 15 is the last slot of world 1. Moving on must not unlock the matching slot there.
    EXPECT_FALSE(Saves().SaveItems[15].unlock);
}

}  // namespace
}  // namespace vantry
