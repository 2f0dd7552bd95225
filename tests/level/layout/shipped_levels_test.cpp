#include <fmt/core.h>

#include "level/layout/level_plan.h"
#include "state/catalogue/config.h"
#include "state/data/limits.h"
#include "support/engine_test.h"

namespace vantry {
namespace {

/// The map with pins and ropes nameless, as the lesser of itself and its mirror image.
std::string Picture(const LevelGrid& grid) {
    std::string picture;
    std::string mirrored;
    const auto nameless = [](char symbol) {
        if (LevelGrid::IsSlope(symbol)) return '/';
        return LevelGrid::IsPin(symbol) ? 'p' : LevelGrid::IsRope(symbol) ? '|' : symbol;
    };
    for (const Cell cell : grid.Cells()) {
        picture += nameless(grid.At(cell));
        mirrored += nameless(grid.At({grid.Columns() - 1 - cell.x, cell.y}));
    }
    return std::min(picture, mirrored);
}

using ShippedLevels = EngineTest;

TEST_F(ShippedLevels, NoneIsMissingOrACopyAndEveryFifthHoldsARoomItem) {
    std::vector<std::string> keys;
    for (int number = 1; number <= Config::MaxLevelCanReach(); ++number) keys.push_back(fmt::format("Level{}", number));
    const auto hardLevels = std::ssize(Assets::List("levels")) - std::ssize(keys);
    for (int number = 1; number <= hardLevels; ++number) keys.push_back(fmt::format("HardLevel{}", number));

    std::map<std::string, std::string> firstWithPicture;
    std::map<std::pair<int, EQuestType>, int> questsByWorld;
    for (const std::string& key : keys) {
        const LevelPlan plan = LevelPlan::Load(key);
        const bool holdsItem = !plan.isHard && plan.number % kLevelsPerRoomItem == 0;
        EXPECT_EQ(plan.quest == EQuestType::CollectRoomItem, holdsItem) << key;
        EXPECT_EQ(plan.Mechanics().contains("roomItem"), holdsItem) << key;
        EXPECT_EQ(firstWithPicture.emplace(Picture(plan.grid), key).first->second, key);

        const int world = plan.isHard ? -1 : (plan.number - 1) / kLevelsPerWorld;
        EXPECT_LE((++questsByWorld[{world, plan.quest}]), kLevelsPerWorld * 2 / 5)
            << key << " is one too many of its quest";
    }
}

}  // namespace
}  // namespace vantry
