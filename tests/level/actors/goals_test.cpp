/*
 * Releases a goal toward the hero and checks that he wins with it, that a pin keeps it from him
 * and that lava loses the level, then checks how gems and an owned room item behave. The tests
 * over kGoals write a symbol into a map template through OpenWith, pull pin `a` where the map
 * calls for it, and read the game state. The others draw their own maps and wait for the player's
 * outcome. Game() reads a global instance, so a level has to be opened before it is used.
 */
#include "level/actors/chest.h"
#include "level/actors/gems.h"
#include "level/actors/hero_fixture.h"
#include "level/flow/map_level_manager.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"

namespace vantry {
namespace {

class GoalsTest : public HeroFixture {
protected:
    // The symbol drawn in the map, paired with the quest that it fulfils. A loop over this table
    // tries four goals on one template.
    static constexpr std::pair<char, const char*> kGoals[] = {
        {'C', "OpenChest"}, {'R', "CollectRoomItem"}, {'P', "SaveHostage"}, {'$', "Collect"}};

    /// Opens the map with the goal in place of its `?`. No pin is a key, so the hero stays where he is.
    void OpenWith(char goal, const char* quest, std::string map) {
        // The map is taken by value, so the caller's template keeps its `?` for the next goal.
        std::ranges::replace(map, '?', goal);
        OpenLevel(quest, map, "", goal == 'R' ? "Level10" : "Level1");
    }

    bool Becomes(EGameState state) {
        return pilot->WaitUntil([&] { return Game().gameState == state; }, 6);
    }

    // A gem counts as taken once its object is inactive. An empty hoard would pass as well, since
    // none_of is true for an empty range.
    static bool AreAllTaken(const GemHandles& hoard) {
        return std::ranges::none_of(hoard.gems, [](const Ref<Gems>& gem) { return gem->Object().ActiveSelf(); });
    }
};

TEST_F(GoalsTest, EachSlidesDownRampsToHimOrFallsOnHim) {
    const char* const kRamps = R"(
        #...#..........
        #...#..........
        #.?.#..........
        aaaa#..........
        #...###########
        #.............#
        #\............#
        ##\...........#
        ###\\\\.......#
        #######\\\\.H.#
        ###############)";
    const char* const kOverhead = R"(
        #...#
        #...#
        #.?.#
        aaaa#
        #...#
        #...#
        #...#
        #.H.#
        #####)";
    for (const auto& [goal, quest] : kGoals) {
        for (const char* map : {kRamps, kOverhead}) {
            OpenWith(goal, quest, map);
            Play("a");
            EXPECT_TRUE(Becomes(EGameState::Win)) << goal << map;
        }
    }
}

TEST_F(GoalsTest, EachIsOutOfReachBehindAPin) {
    for (const auto& [goal, quest] : kGoals) {
        OpenWith(goal, quest, R"(
            #...b..#
            #...b..#
            #..?bH.#
            #aaaaaaa
            #^^^^^^#
            ########)");
        // Nothing is pulled here. Pin `b` stands between the goal and the hero, and the wait gives
        // a goal that could reach him the time to do so.
        pilot->Wait(1);
        EXPECT_EQ(Game().gameState, EGameState::Playing) << goal;
    }
}

TEST_F(GoalsTest, LavaRuinsEach) {
    for (const auto& [goal, quest] : kGoals) {
        // The lava lies straight below pin `a`, and a wall parts it from the hero, so it is the
        // goal that burns and not he.
        OpenWith(goal, quest, R"(
            #...#....
            #...#...#
            #.?.#...#
            aaaa#...#
            #...#...#
            #^^^#.H.#
            #########)");
        Play("a");
        EXPECT_TRUE(Becomes(EGameState::Lose)) << goal;
        EXPECT_TRUE(HeroAnimation().starts_with("Fail")) << goal;
    }
}

TEST_F(GoalsTest, GemsFlyToHimFromAHoardOrAChest) {
    OpenKeyed("Collect", R"(
        #...a.....#
        #...a$$$$$#
        #.H.a$$$$$#
        ###########)");
    pilot->Step();
    // The map draws ten `$` cells but 7 gems are expected, so the total is not a count of cells.
    EXPECT_EQ(Game().TotalGems, 7);
    Play("a");
    EXPECT_EQ(player->AwaitOutcome(), Outcome::Won);
    EXPECT_TRUE(AreAllTaken(Find<GemHandles>("gems")));

    OpenKeyed("OpenChest", R"(
        ###########
        #...a.....#
        #...a.....#
        #.H.a...C.#
        ###########)");
    Play("a");
    EXPECT_EQ(player->AwaitOutcome(), Outcome::Won);
    EXPECT_TRUE(AreAllTaken(*Find<Chest>("chest").spawnGem));
}

TEST_F(GoalsTest, ARoomItemThatIsOwnedGivesWayToAChest) {
    OpenLevel("CollectRoomItem", R"(
        #####
        #.1.#
        #.1.#
        #.1.#
        #.1.#
        #.R.#
        #...#
        #...#
        #...#
        #...#
        #.H.#
        #####)",
              "", "Level10");
    pilot->Step();
    EXPECT_TRUE(Game().LevelContainRoomItem);
    EXPECT_EQ(Utils::roomItemId, 1);

    // Ownership is set before the replay, because the level decides between the item and a chest
    // when it is built again.
    DataController::instance->SaveItems[1].unlock = true;
    // This reference turns false once the old manager is gone. Waiting for that keeps Game() below
    // from answering for the first attempt.
    const Ref<GameManager> firstAttempt = Game();
    Game().OnReplay();
    ASSERT_TRUE(pilot->WaitUntil([&] { return !firstAttempt; }));
    // The old player belongs to the level that was replaced, so a new one is built in its place.
    player.emplace(*pilot);
    pilot->Wait(2);
    // A chest that did not hang would drop to the hero during the wait and end the level before
    // the rope is cut.
    EXPECT_EQ(Game().gameState, EGameState::Playing) << "the chest does not hang from the rope";
    Play("1");
    EXPECT_EQ(player->AwaitOutcome(), Outcome::Won);
    EXPECT_EQ(MapLevelManager::Instance->eQuestType, EQuestType::OpenChest);
    EXPECT_FALSE(Game().FlagGetRoomItem);
}

}  // namespace
}  // namespace vantry
