#include "level/layout/level_plan.h"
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

        const int world = plan.isHard ? -1 : (plan.number - 1) / kLevelsPerWorld;
        EXPECT_LE((++questsByWorld[{world, plan.quest}]), kLevelsPerWorld * 2 / 5)
            << key << " is one too many of its quest";
    }
}

}  // namespace
}  // namespace vantry
