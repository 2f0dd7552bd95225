/*
 * Maps a world and slot to an item's number, and that number to a skin name, relying on the enum
 * listing the items world by world.
 */
#include "meta/rooms/room_items.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "state/data/limits.h"

namespace vantry {
namespace {

// Indexed by the world counted from 0, so the order must match the enum's.
constexpr std::array<const char*, kWorldCount> kFolders{"USA",   "England",   "France",    "Italy", "Korea", "Japan",
                                                        "Egypt", "Australia", "Singapore", "China", "India", "Brazil"};

}  // namespace

ERoomItem RoomItemAt(int world, int slot) {
    return static_cast<ERoomItem>(world * kItemsPerWorld + slot);
}

std::string UtilEx::NameSkin(ERoomItem item) {
    if (item < ERoomItem::I1_1 || item > ERoomItem::I12_8) throw ArgumentOutOfRangeError("item");
    // I5_3 has the value 34: 34 / 8 = 4 picks Korea, 34 % 8 = 2 is the slot, and adding 1 to both
    // gives "Korea/I5_3".
    const int world = static_cast<int>(item) / kItemsPerWorld;
    const int slot = static_cast<int>(item) % kItemsPerWorld;
    return fmt::format("{}/I{}_{}", kFolders[world], world + 1, slot + 1);
}

}  // namespace vantry
