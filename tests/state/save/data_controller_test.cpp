/*
 * Tests the save holder, `DataController`, which moves progress between the stored preferences and
 * the live values in `Data`, `Utils` and its own lists. Waking the holder loads everything; losing
 * focus or being paused saves it. Tests therefore set preferences before `WakeSaveHolder` to shape
 * a load, and change live values afterwards to shape a save. Pet records sit in a controller of
 * their own but are loaded and saved along with the rest.
 */
#include "state/catalogue/hero_data.h"
#include "state/state_fixture.h"
#include "support/mutations.h"

namespace vantry {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

using SaveHolder = StateTest;

TEST_F(SaveHolder, EverythingSavedComesBack) {
    const TempFolder folder;
    Relaunch({.dataDir = folder.Path()});
    DataController& before = WakeSaveHolder();
    // The first hero and the first princess are owned from the start. Items don't count as skins,
    // so the three unlocks below raise this to 4, not 5.
    EXPECT_EQ(before.TotalSkinUnlocked(), 2);
    EXPECT_EQ(Data::currentPet, Data::kNoPet);
    before.SaveHero[32].unlock = before.SavePrincess[1].unlock = before.SaveItems[95].unlock = true;
    before.SaveCastle[0] = {.unlock = true, .star = 3};
    before.petDataController->AddEggShard(0, 4);
    before.petDataController->UnlockPet(0);
    before.petDataController->SetLevelAndSegement(0, 2, 9);
    Data::currentHero = 32;
    Data::currentPrincess = 1;
    Data::currentPet = 7;
    Data::petLevel = 2;
    Utils::AddCoins(1400);
    // Losing focus saves. The coin added after it is not in that save, and gaining focus again
    // doesn't write it, so 1400 comes back and not 1401.
    engine->SetFocused(false);
    Utils::AddCoins(1);
    engine->SetFocused(true);

    Relaunch({.dataDir = folder.Path()});
    // The stored text is already there, but the live values stay at their defaults until a holder
    // wakes.
    EXPECT_EQ(Utils::currentCoin, 0);
    EXPECT_THAT(Prefs().GetString("save_princess"),
                StartsWith(R"([{"unlock":true},{"unlock":true},{"unlock":false},)"));
    EXPECT_THAT(Prefs().GetString("savecastle"), StartsWith(R"([{"unlock":true,"star":3},{"unlock":false,"star":0},)"));
    EXPECT_THAT(
        Prefs().GetString("egg_shard_store"),
        StartsWith(
            R"([{"id":0,"unlocked":true,"level":2,"segment":9,"number":4},{"id":1,"unlocked":false,"level":1,)"));
    const DataController& after = WakeSaveHolder();
    EXPECT_TRUE(after.SaveHero[32].unlock && after.SaveItems[95].unlock);
    EXPECT_EQ(after.TotalSkinUnlocked(), 4);
    EXPECT_EQ(after.SaveCastle[0].star, 3);
    EXPECT_EQ(after.petDataController->GetLevelAndSegement(0), std::pair(2, 9));
    EXPECT_THAT(
        (std::vector{Data::currentHero, Data::currentPrincess, Data::currentPet, Data::petLevel, Utils::currentCoin}),
        ElementsAre(32, 1, 7, 2, 1400));
}

TEST_F(SaveHolder, DamageCostsOnlyWhatItTouches) {
    const LogCapture log;
    // Only the last entry is sound and unlocked. The three damaged ones stay locked, and hero 0 is
    // owned whatever the save says, so the total is heroes 0 and 4 plus the first princess.
    Prefs().Set("savehero", R"([{"unlock":false},{"unlock":"yes"},7,null,{"unlock":true}])");
    Prefs().Set("save_princess", R"({"unlock":true})");
    // 4294967297 is 2^32 + 1, which would turn into a believable 1 if cut to 32 bits. The star
    // must fall back to 0 while the unlock beside it is kept.
    Prefs().Set("savecastle", R"([{"unlock":true,"star":4294967297},{"star":5}])");
    Prefs().Set("egg_shard_store", R"([{"id":0,"number")");
    std::string tooManyItems = "[";
    for (int i = 0; i < 100; ++i) tooManyItems += R"({"unlock":true},)";
    // Makes 101 entries for 96 items; the surplus is dropped and the last item kept is still
    // unlocked.
    Prefs().Set("saveitem", tooManyItems + "null]");
    // One past the last hero, and so refused; princess 7 below is the last valid index and is
    // kept.
    Prefs().Set("currenthero", 33);
    Prefs().Set("currentprincess", 7);
    Prefs().Set("current_pet", 8);
    Prefs().Set("current_pet_level", 0);
    Prefs().Set("totalcoin", -5);

    const DataController& save = WakeSaveHolder();
    EXPECT_TRUE(save.SaveHero[0].unlock && save.SaveHero[4].unlock);
    EXPECT_EQ(save.TotalSkinUnlocked(), 3);
    EXPECT_TRUE(save.SaveCastle[0].unlock);
    EXPECT_EQ(save.SaveCastle[0].star, 0);
    EXPECT_EQ(save.SaveCastle[1].star, 5);
    EXPECT_EQ(save.SaveItems.size(), 96u);
    EXPECT_TRUE(save.SaveItems.back().unlock);
    EXPECT_EQ(save.petDataController->GetLevel(7), 1);
    EXPECT_THAT(
        (std::vector{Data::currentHero, Data::currentPrincess, Data::currentPet, Data::petLevel, Utils::currentCoin}),
        ElementsAre(0, 7, Data::kNoPet, 1, 0));
    for (const char* key : {"savehero", "save_princess", "savecastle", "egg_shard_store", "currenthero", "totalcoin"}) {
        EXPECT_TRUE(log.Contains(key)) << key;
    }
}

// Feeds each stored list 40 damaged versions of itself. Whatever the damage, the lists must come
// out at full length, and what was made of it must be stable: once saved, another load and save
// yields the same text.
TEST_F(SaveHolder, AnyDamageToAListLoadsWholeListsThatSaveAndLoadBackAlike) {
    DataController& save = WakeSaveHolder();
    save.SaveHero[3].unlock = save.SavePrincess[2].unlock = save.SaveItems[10].unlock = true;
    save.SaveCastle[2] = {.unlock = true, .star = 4};
    save.petDataController->AddEggShard(1, 3);
    save.SaveData();
    const auto sizes = [&] {
        return std::vector{save.SaveHero.size(), save.SavePrincess.size(), save.SaveCastle.size(),
                           save.SaveItems.size()};
    };
    const std::vector<std::size_t> wholeSizes = sizes();

    unsigned seed = 0;
    for (const char* key : {"savehero", "save_princess", "savecastle", "saveitem", "egg_shard_store"}) {
        const std::string good = Prefs().GetString(key);
        // Every key gets a fixed seed of its own, from 1 to 5, so a failure can be repeated.
        for (const std::string& mutant : Mutations(good, 40, ++seed)) {
            Prefs().Set(key, mutant);
            save.LoadData();
            ASSERT_EQ(sizes(), wholeSizes) << key << ' ' << mutant;
            save.SaveData();
            const std::string settled = Prefs().GetString(key);
            save.LoadData();
            save.SaveData();
            ASSERT_EQ(Prefs().GetString(key), settled) << key << ' ' << mutant;
        }
        // Puts the sound text back, so that the next key is tested on its own and the load after
        // the loop finds the original progress.
        Prefs().Set(key, good);
    }
    save.LoadData();
    EXPECT_TRUE(save.SaveHero[3].unlock && save.SaveItems[10].unlock);
    EXPECT_EQ(save.SaveCastle[2].star, 4);
}

TEST_F(SaveHolder, TheMedalMirrorCountsOnlyWithoutTheLiveKey) {
    // The medals are stored twice: `TOTAL_GOLD_MEDAL` is the live count, and this key is a copy
    // written on saving. The copy fills in when the live key is absent; after that a load must not
    // put the old 40 over the live 55.
    Prefs().Set("totalgoldmedal", 40);
    DataController& save = WakeSaveHolder();
    EXPECT_EQ(Prefs().GetInt("TOTAL_GOLD_MEDAL"), 40);
    Data::SetTotalGoldMedal(55);
    save.LoadData();
    EXPECT_EQ(Data::TotalGoldMedal(), 55);
    engine->SetPaused(true);
    EXPECT_EQ(Prefs().GetInt("totalgoldmedal"), 55);
}

TEST_F(SaveHolder, ALoadThatFailedIsNeverSaved) {
    const LogCapture log;
    // A skin catalogue without entries makes the load throw while the holder wakes.
    WriteAsset("catalogues/SkinDatas.yaml", "infos: []");
    Prefs().Set("totalcoin", 900);
    WakeSaveHolder();
    // Taking the exception here also keeps the fixture's destructor from failing the test over it.
    EXPECT_EQ(TakeEscapedExceptions(), 1);
    // A pause would normally save. After the failed load the live coins don't reflect the stored
    // 900, so saving would overwrite them.
    engine->SetPaused(true);
    EXPECT_EQ(Prefs().GetInt("totalcoin"), 900);
}

TEST_F(SaveHolder, ASecondOneGoesAndARestoreReloadsOnlyTheLists) {
    DataController& save = WakeSaveHolder();
    Utils::AddCoins(10);
    save.SaveHero[1].unlock = true;
    EXPECT_TRUE(Instantiate("prefabs/managers/DataController").IsDestroyed());

    Prefs().Set("savehero", R"([null,null,{"unlock":true}])");
    // Reloads the lists from the preferences. Hero 1, unlocked in memory alone, is locked again,
    // while the 10 coins that were never stored stay.
    DataController::instance->LoadByServer();
    EXPECT_EQ(Utils::currentCoin, 10);
    const auto collectable = HeroData::HeroCanCollect();
    EXPECT_TRUE(collectable.contains(1) && collectable.contains(3));
    // Heroes 0 and 2 are owned; 4 is a daily reward and 9 a Valentine one, so neither can be
    // bought.
    for (const int ownedOrNotForSale : {0, 2, 4, 9}) EXPECT_FALSE(collectable.contains(ownedOrNotForSale));
}

TEST_F(SaveHolder, ACastleBadgeNeedsTheCoinsTheLevelAndAStarToGo) {
    WriteConfig("");
    DataController& save = WakeSaveHolder();
    // With five stars a castle has nothing left to buy, which leaves castles 3 and 10 as the two
    // that can light a badge.
    for (auto& castle : save.SaveCastle) castle.star = 5;
    save.SaveCastle[3].star = 2;
    save.SaveCastle[10].star = 2;
    const auto badges = [&](int coins, int level) {
        Utils::currentCoin = coins;
        Utils::SetCurrentLevel(level);
        return save.CheckCastleNotification();
    };
    EXPECT_THAT(badges(299, 200), testing::Each(false));
    // Castle 3 has two stars, and the third price in the test tuning is 300: 299 coins light
    // nothing and 300 light the first badge. Castle 10, behind the second badge, needs more than
    // 300 coins and also level 200, as the next two lines show.
    EXPECT_THAT(badges(300, 200), ElementsAre(true, false, false, false, false, false));
    EXPECT_THAT(badges(600, 199), ElementsAre(true, false, false, false, false, false));
    EXPECT_THAT(badges(600, 200), ElementsAre(true, true, false, false, false, false));
    EXPECT_THAT(badges(9999, 9999), ElementsAre(true, true, false, false, false, false));
}

TEST_F(SaveHolder, PetsAreFoundByTheirStoredId) {
    // The record in the first place carries the id 20. A lookup by position would find it under 0;
    // a lookup by id finds nothing there, so the five shards are dropped and level and count read
    // as 0.
    Prefs().Set("egg_shard_store", R"([{"id":20,"level":3,"number":99}])");
    PetDataController& pets = *WakeSaveHolder().petDataController;
    pets.AddEggShard(0, 5);
    EXPECT_EQ(pets.GetLevel(20), 3);
    EXPECT_EQ(pets.GetLevel(0), 0);
    EXPECT_EQ(pets.CurrentNumberShard(0), 0);
    EXPECT_FALSE(pets.IsAvaiableClaim(21));
    // There are shards enough and the pet is not yet unlocked; unlocking it ends the notification.
    EXPECT_TRUE(pets.HasNotification());
    pets.UnlockPet(20);
    EXPECT_FALSE(pets.HasNotification());

    // 99 more than the largest int would wrap round to a negative count; the sum has to stay above
    // 99.
    pets.AddEggShard(20, std::numeric_limits<int>::max());
    EXPECT_GT(pets.CurrentNumberShard(20), 99);
}

}  // namespace
}  // namespace vantry
