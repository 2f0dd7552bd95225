#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vantry {

class Fields;
class Node;

/// One pet.
struct PetInfo {
    int id = 0;
    std::string name;
    /// The egg shards it takes to hatch.
    int numberShardBreak = 0;
    /// Its weight in the egg-shard draw.
    int rateCollect = 0;
    /// While this pet is the next to hatch: for each of the first six, the shard count from which that pet's weight
    /// passes to this one, or -1 for never.
    std::vector<int> maximumNumberCollects;

    void Describe(Fields& fields);
};

/// The pets, from the catalogue "PetCollection", with their prices and the draw of a level's egg shard.
struct PetCollection {
    /// The first six pets are drawn from the start, and the others only once those are nearly done.
    static constexpr int kFirstPets = 6;

    /// The name of each pet's skeleton.
    std::vector<std::string> petDataAssets;
    std::vector<PetInfo> infos;
    /// The price of each step towards a level.
    std::vector<int> costUpgradeLevel2, costUpgradeLevel3, costUpgradeLevel4, costUpgradeLevel5;

    static const PetCollection& Instance();
    static int Length() { return static_cast<int>(Instance().infos.size()); }

    /// The name of a pet's skeleton; the last one for an index past the end.
    static const std::string& GetSkeletonAsset(int index);
    /// The skin in which any pet's skeleton shows that level.
    static std::string SkinOfLevel(int level) { return "Level" + std::to_string(level); }
    /// The shards that hatch a pet; 0 when no pet has the id.
    static int GetNumberShardNeedToBreak(int id);
    /// The price of the step that a pet at this level and segment takes next.
    static int GetCostUpgrade(int level, int segment);

    /// Draws the pet whose shard a level awards; `Data::kNoPet` when none needs one. The save holder must exist.
    static int PickRandomEggShard();
    /// The weight and the id of the pet that is next to hatch. The pets whose weight it takes leave `candidates`.
    static std::pair<int, int> CheckMaximum(std::vector<PetInfo>& candidates);

    void Describe(Fields& fields);
    void Finish(const Node& document) const;
};

}  // namespace vantry
