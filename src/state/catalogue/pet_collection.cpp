/*
 * Answers lookups of pet skeletons, shard counts and upgrade prices from one loaded catalogue.
 * Finish checks the conditions that the lookups and the egg-shard draw rely on, so a new lookup
 * that assumes a list length or an id order needs its check there too.
 */
#include "state/catalogue/pet_collection.h"

#include <algorithm>

#include "state/catalogue/catalogue.h"
#include "state/data/limits.h"

namespace vantry {

void PetInfo::Describe(Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("numberShardBreak", numberShardBreak);
    fields("rateCollect", rateCollect);
    fields("maximumNumberCollects", maximumNumberCollects);
}

const PetCollection& PetCollection::Instance() {
    return LoadCatalogue<PetCollection>("PetCollection");
}

const std::string& PetCollection::GetSkeletonAsset(int index) {
    const std::vector<std::string>& assets = Instance().petDataAssets;
    // An index past the end falls back to the last skeleton, which exists because Finish demands
    // at least one. A negative index passes the comparison and makes at() throw.
    return index < std::ssize(assets) ? assets.at(index) : assets.back();
}

int PetCollection::GetNumberShardNeedToBreak(int id) {
    const auto pet = std::ranges::find(Instance().infos, id, &PetInfo::id);
    return pet == Instance().infos.end() ? 0 : pet->numberShardBreak;
}

// Each list is named for the level being reached, so a pet at level 1 pays from costUpgradeLevel2.
// Level 5, the last, has no list and gets the flat 5000. A segment beyond the chosen list throws.
int PetCollection::GetCostUpgrade(int level, int segment) {
    constexpr int kCostPastLastLevel = 5000;
    switch (level) {
        case 1:
            return Instance().costUpgradeLevel2.at(segment);
        case 2:
            return Instance().costUpgradeLevel3.at(segment);
        case 3:
            return Instance().costUpgradeLevel4.at(segment);
        case 4:
            return Instance().costUpgradeLevel5.at(segment);
        default:
            return kCostPastLastLevel;
    }
}

void PetCollection::Describe(Fields& fields) {
    fields("petDataAssets", petDataAssets);
    fields("infos", infos);
    fields("costUpgradeLevel2", costUpgradeLevel2);
    fields("costUpgradeLevel3", costUpgradeLevel3);
    fields("costUpgradeLevel4", costUpgradeLevel4);
    fields("costUpgradeLevel5", costUpgradeLevel5);
}

void PetCollection::Finish(const Node& document) const {
    if (std::ssize(infos) < kFirstPets) document.Fail("the egg-shard draw needs at least six pets");
    for (int i = 0; i < std::ssize(infos); ++i) {
        // The failure is reported on the pet's own node, so the message can point at the faulty
        // entry.
        const Node& pet = document["infos"].Items()[i];
        if (infos[i].id != i) pet.Fail("a pet's id must be its position");
        if (infos[i].rateCollect < 0) pet.Fail("rateCollect cannot be negative");
        // Only pets 0 to 4 need the six entries; the sixth and later ones may leave the list short
        // or empty.
        if (i < kFirstPets - 1 && std::ssize(infos[i].maximumNumberCollects) < kFirstPets) {
            pet.Fail("each of the first five pets needs six maximumNumberCollects");
        }
    }
    if (petDataAssets.empty()) document.Fail("petDataAssets needs at least one skeleton");
    for (const auto* prices : {&costUpgradeLevel2, &costUpgradeLevel3, &costUpgradeLevel4, &costUpgradeLevel5}) {
        if (std::ssize(*prices) < kSegmentsPerPetLevel) document.Fail("each costUpgradeLevel list needs ten prices");
    }
}

}  // namespace vantry
