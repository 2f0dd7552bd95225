#pragma once

#include <string>

namespace vantry {

/// The decorations of all rooms, by world and place. An item's value is its entry in the save and in the catalogue.
// clang-format off
enum class ERoomItem {
    I1_1, I1_2, I1_3, I1_4, I1_5, I1_6, I1_7, I1_8,
    I2_1, I2_2, I2_3, I2_4, I2_5, I2_6, I2_7, I2_8,
    I3_1, I3_2, I3_3, I3_4, I3_5, I3_6, I3_7, I3_8,
    I4_1, I4_2, I4_3, I4_4, I4_5, I4_6, I4_7, I4_8,
    I5_1, I5_2, I5_3, I5_4, I5_5, I5_6, I5_7, I5_8,
    I6_1, I6_2, I6_3, I6_4, I6_5, I6_6, I6_7, I6_8,
    I7_1, I7_2, I7_3, I7_4, I7_5, I7_6, I7_7, I7_8,
    I8_1, I8_2, I8_3, I8_4, I8_5, I8_6, I8_7, I8_8,
    I9_1, I9_2, I9_3, I9_4, I9_5, I9_6, I9_7, I9_8,
    I10_1, I10_2, I10_3, I10_4, I10_5, I10_6, I10_7, I10_8,
    I11_1, I11_2, I11_3, I11_4, I11_5, I11_6, I11_7, I11_8,
    I12_1, I12_2, I12_3, I12_4, I12_5, I12_6, I12_7, I12_8,
};
// clang-format on

/// The item in a slot of a world's room, both counted from 0.
ERoomItem RoomItemAt(int world, int slot);

namespace UtilEx {

/// The item's skin in the skeleton "room_items", such as "Korea/I5_3". Throws for a value that is no item.
std::string NameSkin(ERoomItem item);

}  // namespace UtilEx
}  // namespace vantry
