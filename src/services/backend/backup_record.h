#pragma once

#include <optional>

#include "platform/backend/backend.h"

/// The cloud backup: four entries of the player's data, each a row of fields joined by "_". Pets are not in it.
namespace vantry::BackupRecord {

/// What the player compares before a backup or a restore.
struct Summary {
    int level = 0;
    int coins = 0;
    int skins = 0;
};

/// The record of the device's save as it is now. The saved lists are taken from the preferences, so save first.
PlayerData Write();

/// Whether the player's data holds a backup at all.
bool Exists(const PlayerData& data);

/// Nothing when the fields that it needs are damaged.
std::optional<Summary> Summarise(const PlayerData& data);

/// Checks the whole record and then writes all of it over the device's save; or returns false, having changed
/// nothing. An entry that is missing, other than the first, leaves the device's values for its fields.
bool Restore(const PlayerData& data);

}  // namespace vantry::BackupRecord
