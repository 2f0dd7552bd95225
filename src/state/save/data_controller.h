#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "state/data/limits.h"
#include "state/save/pet_data_controller.h"
#include "state/save/records.h"

namespace vantry {

/// The save holder, alive for the whole run. It loads the coins, the selections and the record lists when it wakes;
/// a change to them lasts once `SaveData` has run, which it also does when the game pauses or loses focus.
class DataController final : public Component {
public:
    static Ref<DataController> instance;

    // One record for each entry of the catalogue. Change them in place, and never resize a list.
    std::vector<vantry::SaveHero> SaveHero;
    std::vector<vantry::SaveHero> SavePrincess;
    std::vector<vantry::SaveCastle> SaveCastle;
    std::vector<vantry::SaveItem> SaveItems;

    Ref<PetDataController> petDataController;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;

    void LoadData();
    /// Reloads the lists and the pets, but not the coins or the selections, after a cloud restore.
    void LoadByServer();
    void LoadHero();
    void LoadPrincess();
    void LoadCastle();
    void LoadItem();

    void SaveData() const;
    /// Saves the room items only.
    void SaveItem() const;

    /// How many skins the player owns, of the hero and the princess together.
    int TotalSkinUnlocked() const;
    /// For each castle map, whether the player could upgrade one of its castles now.
    std::array<bool, kCastleMapCount> CheckCastleNotification() const;

private:
    /// A load that a broken catalogue cut short must never be saved over the player's progress.
    bool loaded_ = false;
};

}  // namespace vantry
