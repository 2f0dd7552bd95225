#pragma once

namespace vantry {

/// What wins a level.
enum class EQuestType { None, Collect, Kill, SaveHostage, OpenChest, All, CollectRoomItem };

}  // namespace vantry
