/*
 * Looks up heroes and princesses by 0-based index and builds the asset names that belong to them,
 * which count from 1. Lookups go through InfoAt, so an index outside the list yields a default
 * Info rather than an error. HeroCanCollect also combines the catalogue with the player's save, so
 * DataController must exist before it is called.
 */
#include "state/catalogue/hero_data.h"

#include <fmt/core.h>

#include "state/catalogue/catalogue.h"
#include "state/data/data.h"
#include "state/save/data_controller.h"

namespace vantry {
namespace {

Info InfoAt(const std::vector<Info>& infos, int index) {
    return index >= 0 && index < std::ssize(infos) ? infos[index] : Info{};
}

// These are 0-based hero indices. The names are fixed here while hasPet comes from the catalogue,
// so a new companion needs a change in both places.
const char* CompanionOf(int hero) {
    switch (hero) {
        case 3:
            return "Eagle";
        case 4:
            return "Angel";
        case 5:
            return "Demon";
        case 32:
            return "Egg";
        default:
            return "";
    }
}

void CheckSkins(const std::vector<Info>& infos, const Node& list) {
    if (infos.empty()) list.Fail("there must be a first skin, which every player owns");
    for (std::size_t i = 0; i < infos.size(); ++i) {
        // The document's items and the parsed skins share one order, so the failure points at the
        // very entry that has the bad price.
        if (infos[i].price < 0) list.Items()[i].Fail("a price cannot be negative");
    }
}

}  // namespace

void Info::Describe(Fields& fields) {
    fields("ValentineType", ValentineType);
    fields("typeUnlock", typeUnlock);
    fields("price", price);
    fields("NumBerGoldEvent", NumBerGoldEvent);
    fields("hasPet", hasPet);
    fields("isAvailable", isAvailable);
}

const HeroData& HeroData::Instance() {
    return LoadCatalogue<HeroData>("SkinDatas");
}

// Index 0 gives "Main1/Main" and "Main1/Stick"; an index past the last hero gives two empty texts.
std::pair<std::string, std::string> HeroData::SkinHeroByIndex(int index) {
    if (index >= Length()) return {};
    return {fmt::format("Main{}/Main", index + 1), fmt::format("Main{}/Stick", index + 1)};
}

std::string HeroData::SkinPrincessByIndex(int index) {
    return fmt::format("Pet{}", index + 1);
}

std::string HeroData::NameHeroWithIndex(int index) {
    return fmt::format("Player_{}", index + 1);
}

std::string HeroData::NamePrincessWithIndex(int index) {
    return fmt::format("Wife{}", index + 1);
}

Info HeroData::HeroInfoByIndex(int index) {
    return InfoAt(Instance().infos, index);
}

Info HeroData::PrincessInfoByIndex(int index) {
    return InfoAt(Instance().infoPrincess, index);
}

// The flag and the name are looked up independently: a hero without a listed companion gets an
// empty name whatever its flag says.
std::pair<bool, std::string> HeroData::HeroHasPetByIndex(int index) {
    return {HeroInfoByIndex(index).hasPet, CompanionOf(index)};
}

std::pair<std::string, std::string> HeroData::GetAnimationPetGiveEgg() {
    const int number = Data::idEasterEgg + 1;
    // The second name repeats the number: an idEasterEgg of 2 gives "Egg3" and "Egg33".
    return {fmt::format("Egg{0}", number), fmt::format("Egg{0}{0}", number)};
}

std::map<int, Info> HeroData::HeroCanCollect() {
    std::map<int, Info> heroes;
    for (int index = 0; index < Length(); ++index) {
        const Info& info = Instance().infos[index];
        const bool forSale =
            info.typeUnlock == EHeroTypeUnlock::Coin || info.typeUnlock == EHeroTypeUnlock::VideoReward;
        // The save needs an entry for each hero for sale, since at() throws on a missing one.
        // Heroes already unlocked are left out.
        if (forSale && !DataController::instance->SaveHero.at(index).unlock) heroes.emplace(index, info);
    }
    return heroes;
}

void HeroData::Describe(Fields& fields) {
    fields("heroDataAsset", heroDataAsset);
    fields("infos", infos);
    fields("infoPrincess", infoPrincess);
}

void HeroData::Finish(const Node& document) const {
    CheckSkins(infos, document["infos"]);
    CheckSkins(infoPrincess, document["infoPrincess"]);
}

}  // namespace vantry
