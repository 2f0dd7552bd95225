#include "app/drive/level_player.h"
#include "level/layout/level_plan.h"
#include "state/data/limits.h"
#include "support/body_states.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace vantry {
namespace {

/// The map with each symbol as `keep` has it, as the lesser of itself and its mirror image.
template <class Keep>
std::string Picture(const LevelGrid& grid, Keep keep) {
    std::string picture;
    std::string mirrored;
    for (const Cell cell : grid.Cells()) {
        picture += keep(grid.At(cell));
        mirrored += keep(grid.At({grid.Columns() - 1 - cell.x, cell.y}));
    }
    return std::to_string(grid.Columns()) + ':' + std::min(picture, mirrored);
}

/// The map with pins and ropes nameless.
std::string Picture(const LevelGrid& grid) {
    return Picture(grid, [](char symbol) {
        if (LevelGrid::IsSlope(symbol)) return '/';
        return LevelGrid::IsPin(symbol) ? 'p' : LevelGrid::IsRope(symbol) ? '|' : symbol;
    });
}

/// The masonry and slopes alone.
std::string Walls(const LevelGrid& grid) {
    return Picture(grid, [](char symbol) { return symbol == '#' || LevelGrid::IsSlope(symbol) ? '#' : '.'; });
}

/// The world of a normal level, from 0; hard levels have none.
std::optional<int> WorldOf(const LevelPlan& plan) {
    if (plan.isHard) return std::nullopt;
    return (plan.number - 1) / kLevelsPerWorld;
}

using ShippedLevels = EngineTest;
using ShippedLevelPlay = GameTest;

TEST_F(ShippedLevels, NoneIsACopyAndEveryFifthHoldsARoomItem) {
    std::map<std::string, std::string> firstWithPicture;
    std::map<std::pair<int, EQuestType>, int> questsByWorld;
    for (const std::string& name : Assets::List("levels")) {
        const std::string key = name.substr(name.find('/') + 1);
        const LevelPlan plan = LevelPlan::Load(key);
        const bool holdsItem = !plan.isHard && plan.number % kLevelsPerRoomItem == 0;
        EXPECT_EQ(plan.quest == EQuestType::CollectRoomItem, holdsItem) << key;
        EXPECT_EQ(plan.Mechanics().contains("roomItem"), holdsItem) << key;
        EXPECT_EQ(firstWithPicture.emplace(Picture(plan.grid), key).first->second, key);

        const int world = WorldOf(plan).value_or(-1);
        EXPECT_LE((++questsByWorld[{world, plan.quest}]), kLevelsPerWorld * 2 / 5)
            << key << " is one too many of its quest";
    }
}

// A world is a journey of its own: its walls vary, and what it teaches is taught elsewhere too.
TEST_F(ShippedLevels, WorldsVaryTheirWallsAndShareEveryMechanic) {
    constexpr int kFewestWallLayouts = 12;
    constexpr int kFewestLevelsOfAMechanic = 10;
    constexpr int kFewestWorldsOfAMechanic = 4;
    std::map<int, std::set<std::string>> wallsByWorld;
    std::map<int, int> levelsByWorld;
    std::map<std::string, int> levelsOfMechanic;
    std::map<std::string, std::set<int>> worldsOfMechanic;
    for (const std::string& name : Assets::List("levels")) {
        const LevelPlan plan = LevelPlan::Load(name.substr(name.find('/') + 1));
        for (const std::string& mechanic : plan.Mechanics()) {
            ++levelsOfMechanic[mechanic];
            if (const auto world = WorldOf(plan)) worldsOfMechanic[mechanic].insert(*world);
        }
        if (const auto world = WorldOf(plan)) {
            ++levelsByWorld[*world];
            wallsByWorld[*world].insert(Walls(plan.grid));
        }
    }
    for (const auto& [world, levels] : levelsByWorld) {
        EXPECT_GE(std::ssize(wallsByWorld[world]), std::min(levels, kFewestWallLayouts)) << "world " << world + 1;
    }
    for (const auto& [mechanic, levels] : levelsOfMechanic) {
        EXPECT_GE(levels, kFewestLevelsOfAMechanic) << mechanic;
        EXPECT_GE(std::ssize(worldsOfMechanic[mechanic]), kFewestWorldsOfAMechanic) << mechanic;
    }
}

// A shipped level, played by its recorded solution, ends in the same bits on every processor and in every build. Its
// rope, water, lava, slopes, chest and hero take in most of what a level asks of physics. A change that alters
// physics, or how this level plays, changes this value on purpose, in the same commit, with the reason in its
// message; anything else that changes it is a fault.
TEST_F(ShippedLevelPlay, OneEndsInItsPinnedState) {
    constexpr std::uint64_t kPinned = 0x2590d590438c02dd;
    options.environment.date = std::chrono::local_days(std::chrono::year(2022) / 3 / 1);
    Open("MainGame");
    ChooseLevel("Level6");
    LevelPlayer player(*pilot);
    EXPECT_EQ(player.Play(player.Plan().solution), player.Plan().solution.size());
    ASSERT_EQ(player.AwaitOutcome(), Outcome::Won);
    pilot->Wait(1);
    EXPECT_EQ(HashOfStates(player.Level().GetComponentsInChildren<Body>()), kPinned);
}

}  // namespace
}  // namespace vantry
