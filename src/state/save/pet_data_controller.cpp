/*
 * Keeps a list of pet records and answers questions about them by id. A load builds a default
 * record for each catalogue pet and lays the stored ones over them by position; before it the list
 * is empty and the queries find nothing. Changes stay in memory until `SaveDataEggShard` writes
 * the list.
 */
#include "state/save/pet_data_controller.h"

#include <algorithm>

#include "state/catalogue/pet_collection.h"
#include "state/data/limits.h"

namespace vantry {

void PetDataController::LoadDataEggShard() {
    saveEggShards.clear();
    // A new pet starts at level 1, so level 0 from `GetLevel` tells of an id without a record.
    for (int id = 0; id < PetCollection::Length(); ++id) saveEggShards.push_back({.id = id, .level = 1});
    LoadRecords(EGG_SHARE_STORE_KEY, saveEggShards);
}

void PetDataController::SaveDataEggShard() const {
    SaveRecords(EGG_SHARE_STORE_KEY, saveEggShards);
}

// Returns a copy, so the methods that change a record search the list themselves.
UserEggShard PetDataController::RecordOf(int id) const {
    const auto record = std::ranges::find(saveEggShards, id, &UserEggShard::id);
    return record == saveEggShards.end() ? UserEggShard{} : *record;
}

int PetDataController::CurrentNumberShard(int id) const {
    return RecordOf(id).number;
}

bool PetDataController::IsAvaiableClaim(int id) const {
    const auto record = std::ranges::find(saveEggShards, id, &UserEggShard::id);
    // An unknown id fails before the catalogue is asked for its price, which the zero record of
    // `RecordOf` would not ensure.
    return record != saveEggShards.end() && record->number >= PetCollection::GetNumberShardNeedToBreak(id);
}

bool PetDataController::IsUnlocked(int id) const {
    return RecordOf(id).unlocked;
}

int PetDataController::GetLevel(int id) const {
    return RecordOf(id).level;
}

int PetDataController::GetSegment(int id) const {
    return RecordOf(id).segment;
}

std::pair<int, int> PetDataController::GetLevelAndSegement(int id) const {
    return {GetLevel(id), GetSegment(id)};
}

bool PetDataController::HasNotification() const {
    for (int position = 0; position < std::ssize(saveEggShards); ++position) {
        const UserEggShard& record = saveEggShards[position];
        if (!record.unlocked && record.number >= PetCollection::GetNumberShardNeedToBreak(position)) return true;
    }
    return false;
}

void PetDataController::AddEggShard(int id, int count) {
    const auto record = std::ranges::find(saveEggShards, id, &UserEggShard::id);
    if (record == saveEggShards.end()) return;
    // Added in 64 bits, so the sum cannot overflow before it is capped: if the limit were 999, 990
    // and 20 would give 999.
    record->number = static_cast<int>(std::min<std::int64_t>(std::int64_t{record->number} + count, kMaxCount));
}

// Sets the mark only; the shards are neither checked nor spent here.
void PetDataController::UnlockPet(int id) {
    for (UserEggShard& record : saveEggShards) {
        if (record.id == id) record.unlocked = true;
    }
}

// Stores both values as given. One outside the range in `Members` is refused at the next load,
// which then keeps level 1 or segment 0.
void PetDataController::SetLevelAndSegement(int id, int level, int segement) {
    for (UserEggShard& record : saveEggShards) {
        if (record.id != id) continue;
        record.level = level;
        record.segment = segement;
    }
}

}  // namespace vantry
