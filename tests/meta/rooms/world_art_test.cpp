/*
 * Checks that the art the game looks up by name exists: a decoration for each slot of each room,
 * and the parts that dress the levels. Rooms are loaded from their templates and compared with the
 * names built by UtilEx::NameSkin.
 */
#include <fmt/core.h>

#include <set>

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_image.h"
#include "meta/menu/menu_fixture.h"
#include "meta/rooms/base_room.h"
#include "meta/rooms/room_items.h"
#include "state/data/limits.h"

namespace vantry {
namespace {

using WorldArtTest = MenuFixture;

TEST_F(WorldArtTest, EveryRoomShowsItsOwnDecorationsAtASizeTheRevealCanHold) {
    constexpr float kLargest = 300;
    OpenMenu();
    // Shared by all worlds, so a drawing used twice is caught even across rooms.
    std::set<std::string> drawings;
    for (int world = 0; world < kWorldCount; ++world) {
        const auto& room = Place<BaseRoom>(fmt::format("rooms/Room{}", world + 1));
        for (int slot = 0; slot < kItemsPerWorld; ++slot) {
            const std::string skin = UtilEx::NameSkin(RoomItemAt(world, slot));
            SCOPED_TRACE(skin);
            auto& item = room.itemLocks.at(slot)->Require<SkeletonImage>();
            EXPECT_EQ(item.SkinName(), skin);

            // The check above only records a mismatch; setting the skin makes sure the drawing
            // examined is the one named in the trace.
            item.SetSkin(skin);
            const Sprite drawing = item.SlotSprite("item");
            ASSERT_TRUE(drawing);
            EXPECT_TRUE(drawings.insert(drawing.Name()).second) << "another decoration looks the same";
            EXPECT_LE(std::max(drawing.Size().x, drawing.Size().y), kLargest);
        }
    }
}

TEST_F(WorldArtTest, EveryWorldCanDressItsLevels) {
    OpenMenu();
    // Counts from 1 like the sprite names, whereas the loop over rooms starts at 0.
    for (int world = 1; world <= kWorldCount; ++world) {
        for (const char* part : {"backdrop", "wall", "back", "turf", "soil"}) {
            const std::string name = fmt::format("worlds/world{}#{}", world, part);
            EXPECT_TRUE(Sprite::Exists(name)) << name;
        }
    }
}

}  // namespace
}  // namespace vantry
