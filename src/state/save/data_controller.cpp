/*
 * Moves the player's progress between the preferences and memory: a load fills the selections in
 * `Data`, the coins in `Utils` and the record lists, and a save writes them back. The first
 * instance to wake loads everything and is kept across scene loads. Until a load has run to its
 * end, `SaveData` and `SaveItem` do nothing. The egg shards go through `petDataController`, which
 * has to be set before the load.
 */
#include "state/save/data_controller.h"

#include <algorithm>
#include <limits>

#include "engine/prefs/preferences.h"
#include "engine/scene/scenes.h"
#include "state/catalogue/castle_rules.h"
#include "state/catalogue/hero_data.h"
#include "state/catalogue/item_collection.h"
#include "state/catalogue/pet_collection.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/save/save_keys.h"

namespace vantry {
namespace {

template <class Record>
void Reload(std::string_view key, std::vector<Record>& records, int length) {
    // Sets the length first, because `LoadRecords` keeps it: with 5 catalogue entries and 3 stored
    // ones, the last two stay at their defaults.
    records.assign(length, Record{});
    LoadRecords(key, records);
}

}  // namespace

Ref<DataController> DataController::instance;

void DataController::Describe(Fields& fields) {
    fields("petDataController", petDataController);
}

void DataController::Awake() {
    // A second holder must not load, or the stored coins and selections would replace those
    // changed since the last save.
    if (instance) {
        Object().DestroyNow();
        return;
    }
    instance = this;
    Scenes::KeepAcrossLoads(Object());
    LoadData();
}

void DataController::OnApplicationFocus(bool focus) {
    if (!focus) SaveData();
}

void DataController::OnApplicationPause(bool pause) {
    if (pause) SaveData();
}

void DataController::LoadData() {
    Data::currentHero = Data::GetIndex(SaveKeys::kCurrentHero, HeroData::Length());
    Data::currentPrincess = Data::GetIndex(SaveKeys::kCurrentPrincess, HeroData::LengthPrincess());
    Data::currentPet = Prefs().GetInt(SaveKeys::kCurrentPet, Data::kNoPet, 0, PetCollection::Length() - 1);
    Data::petLevel = Prefs().GetInt(SaveKeys::kPetLevel, 1, 1, kMaxPetLevel);
    Utils::currentCoin = Prefs().GetInt(SaveKeys::kCoins, 0, 0, std::numeric_limits<int>::max());
    // Medals are stored as they are won, and the mirror only at a save, so it may be behind.
    if (!Prefs().Find(Data::kTotalGoldMedalKey)) Data::SetTotalGoldMedal(Data::GetCount(SaveKeys::kMedalMirror));
    Data::firsttime = Data::GetInt(SaveKeys::kFirstTime);
    LoadByServer();
    loaded_ = true;
}

// Rebuilds each list from the preferences, so changes to the records that were not saved are lost.
void DataController::LoadByServer() {
    LoadHero();
    LoadPrincess();
    LoadCastle();
    LoadItem();
    petDataController->LoadDataEggShard();
}

void DataController::LoadHero() {
    Reload(SaveKeys::kHeroes, SaveHero, HeroData::Length());
    // Set after the reload, which may have written false there. The catalogue must hold at least
    // one hero, as an empty list has no front.
    SaveHero.front().unlock = true;
}

void DataController::LoadPrincess() {
    Reload(SaveKeys::kPrincesses, SavePrincess, HeroData::LengthPrincess());
    SavePrincess.front().unlock = true;
}

void DataController::LoadCastle() {
    Reload(SaveKeys::kCastles, SaveCastle, kCastleCount);
}

void DataController::LoadItem() {
    Reload(SaveKeys::kItems, SaveItems, ItemCollection::Length());
}

void DataController::SaveData() const {
    if (!loaded_) return;
    SaveRecords(SaveKeys::kHeroes, SaveHero);
    SaveRecords(SaveKeys::kPrincesses, SavePrincess);
    Data::SetInt(SaveKeys::kCurrentHero, Data::currentHero);
    Data::SetInt(SaveKeys::kCurrentPrincess, Data::currentPrincess);
    Data::SetInt(SaveKeys::kCurrentPet, Data::currentPet);
    Data::SetInt(SaveKeys::kPetLevel, Data::petLevel);
    SaveRecords(SaveKeys::kCastles, SaveCastle);
    SaveItem();
    Data::SetInt(SaveKeys::kCoins, Utils::currentCoin);
    // Copies the live total to the mirror, from which `LoadData` restores it when the medals' own
    // key is missing.
    Data::SetInt(SaveKeys::kMedalMirror, Data::TotalGoldMedal());
    Data::SetInt(SaveKeys::kFirstTime, Data::firsttime);
    petDataController->SaveDataEggShard();
    // A save follows what the player would hate to lose (the end of a level, a purchase, a pause): the file itself
    // should hold it, not the log alone.
    Prefs().RequestCheckpoint();
}

void DataController::SaveItem() const {
    // Asks for no checkpoint, unlike `SaveData`.
    if (loaded_) SaveRecords(SaveKeys::kItems, SaveItems);
}

int DataController::TotalSkinUnlocked() const {
    // The namespace is needed because inside this class `SaveHero` names the list, not the record
    // type.
    constexpr auto unlock = &vantry::SaveHero::unlock;
    return static_cast<int>(std::ranges::count_if(SaveHero, unlock) + std::ranges::count_if(SavePrincess, unlock));
}

// Each castle is weighed against the whole purse, so two marked maps need not both be affordable
// together.
std::array<bool, kCastleMapCount> DataController::CheckCastleNotification() const {
    std::array<bool, kCastleMapCount> upgradable{};
    for (int castle = 0; castle < std::ssize(SaveCastle); ++castle) {
        // The records lie map by map: with 5 castles to a map, castle 7 would belong to map 1.
        // `kCastleCount` must not exceed the maps times the castles per map, or this index would
        // leave the array.
        const int map = castle / kCastlesPerMap;
        const int stars = SaveCastle[castle].star;
        // Skips full castles first, so that no price is asked for a star beyond the last.
        if (stars >= kMaxCastleStars || !IsCastleMapOpen(map)) continue;
        if (Utils::currentCoin >= CastleStarPrice(map, stars)) upgradable[map] = true;
    }
    return upgradable;
}

}  // namespace vantry
