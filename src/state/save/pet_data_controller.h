#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "state/save/records.h"

namespace vantry {

/// The player's pets, one record each. The save holder loads and saves them. Asked about an id that no record has,
/// it answers 0 or false and changes nothing.
class PetDataController final : public Component {
public:
    static constexpr std::string_view EGG_SHARE_STORE_KEY = "egg_shard_store";

    std::vector<UserEggShard> saveEggShards;

    void LoadDataEggShard();
    void SaveDataEggShard() const;

    int CurrentNumberShard(int id) const;
    /// Whether the pet has the shards to hatch, hatched or not.
    bool IsAvaiableClaim(int id) const;
    bool IsUnlocked(int id) const;
    int GetLevel(int id) const;
    int GetSegment(int id) const;
    std::pair<int, int> GetLevelAndSegement(int id) const;
    /// Whether some pet is ready to hatch.
    bool HasNotification() const;

    void AddEggShard(int id, int count);
    void UnlockPet(int id);
    void SetLevelAndSegement(int id, int level, int segement);

private:
    /// The first record with this id, or an all-zero one.
    UserEggShard RecordOf(int id) const;
};

}  // namespace vantry
