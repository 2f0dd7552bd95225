/*
 * Checks the catalogues of heroes, princesses, items, pets, levels and flags against the numbers
 * the rest of the game counts on. Some tests read the shipped data as it stands; the others first
 * lay their own files or a hand-made collection over it and then call the same static lookups. The
 * last one joins a catalogue to the save holder, since the draw of egg shards depends on both the
 * pets' weights and the shards already owned.
 */
#include "state/bridge/countries.h"
#include "state/catalogue/config.h"
#include "state/catalogue/country_code.h"
#include "state/catalogue/hero_data.h"
#include "state/catalogue/item_collection.h"
#include "state/catalogue/pet_collection.h"
#include "state/state_fixture.h"

namespace vantry {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Names = std::pair<std::string, std::string>;

using Catalogues = StateTest;

TEST_F(Catalogues, EveryShippedSkinCanBeEarnedAsTheScreensExpect) {
    using enum EHeroTypeUnlock;
    ASSERT_EQ(HeroData::Length(), 33);
    ASSERT_EQ(HeroData::LengthPrincess(), 8);
    for (int hero = 0; hero < HeroData::Length(); ++hero) {
        SCOPED_TRACE(hero);
        const Info info = HeroData::HeroInfoByIndex(hero);
        EXPECT_THAT(info.typeUnlock, testing::AnyOf(Coin, DailyReward, VideoReward, ShareFacebook, Valentine));
        // Comparing two booleans checks both directions: heroes 4 to 6 must be daily rewards, and
        // no other hero may be.
        EXPECT_EQ(info.typeUnlock == DailyReward, hero >= 4 && hero <= 6);
        EXPECT_EQ(info.typeUnlock == Valentine, hero >= 9 && hero <= 12);
        EXPECT_EQ(info.hasPet, !HeroData::HeroHasPetByIndex(hero).second.empty());
    }
    std::vector<int> medals;
    // The medal prices run on from the heroes to the princesses, so the order of these two loops
    // matters: 50, 100 and 200 for the heroes, then 300 and 500.
    for (const int hero : {9, 10, 11}) medals.push_back(HeroData::HeroInfoByIndex(hero).NumBerGoldEvent);
    for (const int princess : {4, 5}) medals.push_back(HeroData::PrincessInfoByIndex(princess).NumBerGoldEvent);
    EXPECT_THAT(medals, testing::ElementsAre(50, 100, 200, 300, 500));
    EXPECT_EQ(ItemCollection::Length(), 96);
}

TEST_F(Catalogues, AnIndexPastTheEndGivesAHarmlessAnswer) {
    // Skin names count from 1 and indexes from 0, so the last of the 33 heroes, index 32, wears
    // Main33. Index 33 is the first one past the end.
    EXPECT_EQ(HeroData::SkinHeroByIndex(32), Names("Main33/Main", "Main33/Stick"));
    EXPECT_EQ(HeroData::SkinHeroByIndex(33), Names());
    EXPECT_EQ(HeroData::PrincessInfoByIndex(8), Info());
    EXPECT_EQ(PetCollection::GetSkeletonAsset(99), PetCollection::GetSkeletonAsset(7));
    EXPECT_EQ(PetCollection::GetNumberShardNeedToBreak(99), 0);
    // The level passed in is one below the table it reads: level 4 takes its price from
    // `costUpgradeLevel5`. Level 5 with an index far past the end still gets a price.
    EXPECT_EQ(PetCollection::GetCostUpgrade(4, 9), PetCollection::Instance().costUpgradeLevel5[9]);
    EXPECT_EQ(PetCollection::GetCostUpgrade(5, 99), 5000);
}

TEST_F(Catalogues, TheLevelCountsFollowTheLevelFilesUpToTheFirstGap) {
    WriteConfig("levelSkips: [0, 1, 9000]");
    for (int number = 1; number <= 900; ++number) WriteAsset("levels/Level" + std::to_string(number) + ".yaml", "");
    // Level 901 is left out, so level 902 lies behind a gap and must not count.
    WriteAsset("levels/Level902.yaml", "");
    WriteAsset("levels/HardLevel950.yaml", "");
    EXPECT_EQ(Config::MaxLevelCanReach(), 900);
    // Of the three skips only 0 and 1 fall within the 900 levels, which leaves 900 - 2 = 898; 9000
    // lies beyond them and takes nothing away.
    EXPECT_EQ(Config::MaxLevelWithOutTutotial(), 898);
}

TEST_F(Catalogues, UnsoundDataIsRefusedWithItsPlace) {
    WriteConfig("maxLevelCanReach: 10\nlevelSkips: [0]\nmaxLevelWithOutTutotial: 8");
    EXPECT_THAT(Config::Instance,
                ThrowsMessage<AssetError>(HasSubstr("Config.yaml:3: the replay order needs 9 slots")));

    std::string pets = Assets::ReadText("catalogues/PetCollection.yaml");
    // Cuts the four characters "-1, " out of the first such list, leaving it one entry short.
    pets.erase(pets.find("[-1, ") + 1, 4);
    WriteAsset("catalogues/PetCollection.yaml", pets);
    EXPECT_THAT(PetCollection::Instance, ThrowsMessage<AssetError>(HasSubstr("six maximumNumberCollects")));
}

TEST_F(Catalogues, EveryCountryHasItsOwnFlag) {
    const CountryCode& flags = CountryCode::Instance();
    std::set<std::string> names;
    for (const CountryEntry& country : Countries()) names.insert(flags.GetIcon(country.code).Name());
    EXPECT_EQ(names.size(), 230u);
    EXPECT_THAT(flags.GetIcon("US").Name(), testing::EndsWith("/us.png"));
    EXPECT_EQ(flags.GetIcon("1"), flags.GetIcon("US"));
    // Codes are case-sensitive: the lower-case "us" isn't found and gets the same flag as IN.
    EXPECT_EQ(flags.GetIcon("us"), flags.GetIcon("IN"));
    EXPECT_FALSE(flags.GetIcon("230"));
}

TEST_F(Catalogues, TheEggShardDrawFollowsItsWeights) {
    // Each pet takes five shards and weighs 1, except that pet 0 takes over pet 2's weight from three shards on.
    PetCollection& pets = Provide<PetCollection>();
    for (int id = 0; id < 8; ++id) pets.infos.push_back({id, "", 5, 1, std::vector(6, -1)});
    pets.infos[0].maximumNumberCollects[2] = 3;
    PetDataController& records = *WakeSaveHolder().petDataController;

    const struct {
        std::array<int, 8> shards;
        // The expected weight of each pet that can be drawn; a pet missing from the map must not
        // come up at all. A pet with its five shards drops out, and pets 6 and 7 come in once pets
        // 0 to 4 are full. In the third case pet 0 is full itself, so pet 2 keeps its weight.
        std::map<int, int> weights;
    } cases[] = {
        {{0, 0, 2, 0, 0, 0, 0, 0}, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
        {{0, 0, 3, 0, 0, 0, 0, 0}, {{0, 2}, {1, 1}, {3, 1}, {4, 1}, {5, 1}}},
        {{5, 5, 3, 5, 5, 0, 0, 0}, {{2, 1}, {5, 1}}},
        {{5, 5, 5, 5, 5, 0, 5, 0}, {{5, 1}, {7, 1}}},
        {{5, 5, 5, 5, 5, 5, 0, 0}, {{6, 1}, {7, 1}}},
        {{5, 5, 5, 5, 5, 5, 5, 5}, {{Data::kNoPet, 1}}},
    };
    constexpr int kDraws = 6000;
    for (const auto& [shards, weights] : cases) {
        SCOPED_TRACE(testing::PrintToString(shards));
        for (int id = 0; id < 8; ++id) records.saveEggShards[id].number = shards[id];
        std::map<int, int> drawn;
        for (int i = 0; i < kDraws; ++i) ++drawn[PetCollection::PickRandomEggShard()];

        int total = 0;
        for (const auto& [id, weight] : weights) total += weight;
        // Has to come before the loop below, where `drawn[id]` would add an entry for a pet that
        // was not drawn.
        EXPECT_EQ(drawn.size(), weights.size());
        // In the second case the weights add up to 6, so pet 0 is expected 6000 * 2 / 6 = 2000
        // times. The spread is widest for an even chance, with a standard deviation of about 39,
        // so 150 leaves nearly four of them.
        for (const auto& [id, weight] : weights) EXPECT_NEAR(drawn[id], kDraws * weight / total, 150) << "pet " << id;
    }
}

}  // namespace
}  // namespace vantry
