#pragma once

#include <string_view>
#include <vector>

namespace vantry {

/// Whether a skin of the hero or the princess is owned.
struct SaveHero {
    bool unlock = false;
};

/// Whether a room item stands in its room.
struct SaveItem {
    bool unlock = false;
};

/// Whether a castle is built, and its stars.
struct SaveCastle {
    bool unlock = false;
    int star = 0;
};

/// How far a pet has come.
struct UserEggShard {
    int id = 0;
    /// It has hatched.
    bool unlocked = false;
    int level = 0;
    /// The upgrade steps taken within the level.
    int segment = 0;
    /// The egg shards held.
    int number = 0;
};

/// Overwrites `records`, by position, with the JSON array stored under `key`; its length stays. Whatever is damaged
/// (the whole text, an element or a member) is logged and leaves what `records` held there.
template <class Record>
void LoadRecords(std::string_view key, std::vector<Record>& records);

/// Stores `records` under `key` as a compact JSON array.
template <class Record>
void SaveRecords(std::string_view key, const std::vector<Record>& records);

}  // namespace vantry
