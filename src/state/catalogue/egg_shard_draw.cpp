/*
 * Draws the pet whose egg shard the player gets, weighted by each pet's rateCollect.
 * PickRandomEggShard gathers the pets still short of shards, lets CheckMaximum remove capped ones
 * and shift their weight, and then walks the remaining weights. Among the first pets, a position
 * in the catalogue also serves as the pet's id, so the two must agree.
 */
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "state/catalogue/pet_collection.h"
#include "state/data/data.h"
#include "state/save/data_controller.h"

namespace vantry {
namespace {

constexpr int kLastOfFirstPets = PetCollection::kFirstPets - 1;
constexpr int kNoCap = -1;

/// The draw has a generator of its own, so that nothing else that is random sways it.
struct EggShardDice {
    RandomSource Rnd{Random::NextSeed()};
};

const PetDataController& Records() {
    return *DataController::instance->petDataController;
}

// Covers `from` up to but not including `to`. The candidates are copies, so the draw can change
// their rates without touching the catalogue.
void AddPetsShortOfShards(std::vector<PetInfo>& candidates, int from, int to) {
    for (int position = from; position < to; ++position) {
        const PetInfo& pet = PetCollection::Instance().infos[position];
        if (Records().CurrentNumberShard(pet.id) < pet.numberShardBreak) candidates.push_back(pet);
    }
}

}  // namespace

std::pair<int, int> PetCollection::CheckMaximum(std::vector<PetInfo>& candidates) {
    const std::vector<PetInfo>& pets = Instance().infos;
    int next = 0;
    while (next < kLastOfFirstPets && Records().IsAvaiableClaim(next)) ++next;

    int weight = pets[next].rateCollect;
    // The search stops at the last of the first pets without asking about its claim, and no caps
    // apply from there on.
    if (next == kLastOfFirstPets) return {weight, next};

    for (int other = 0; other < kFirstPets; ++other) {
        const int cap = pets[next].maximumNumberCollects.at(other);
        if (cap == kNoCap || Records().CurrentNumberShard(other) < cap) continue;
        // A capped pet hands its rate to `next`: if `next` has rate 10 and pet 2, with rate 30,
        // has reached its cap, the weight becomes 40 and pet 2 leaves the draw.
        weight += pets[other].rateCollect;
        std::erase_if(candidates, [other](const PetInfo& pet) { return pet.id == other; });
    }
    return {weight, next};
}

int PetCollection::PickRandomEggShard() {
    std::vector<PetInfo> candidates;
    AddPetsShortOfShards(candidates, 0, kFirstPets);
    // Candidates are added in ascending position, so the last first pet at the front means that
    // all the earlier ones have their shards.
    if (candidates.empty() || candidates.front().id == kLastOfFirstPets) {
        AddPetsShortOfShards(candidates, kFirstPets, Length());
    }
    if (candidates.empty()) return Data::kNoPet;

    const auto [nextWeight, next] = CheckMaximum(candidates);
    int total = 0;
    for (PetInfo& pet : candidates) {
        if (pet.id == next) pet.rateCollect = nextWeight;
        total += pet.rateCollect;
    }

    int draw = Service<EggShardDice>().Rnd.Range(0, total);
    for (const PetInfo& pet : candidates) {
        // With weights 40 and 10, a draw of 45 leaves 5 after the first pet and -5 after the
        // second, which wins.
        draw -= pet.rateCollect;
        if (draw < 0) return pet.id;
    }
    return Data::kNoPet;
}

}  // namespace vantry
