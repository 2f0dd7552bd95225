/*
 * Drops one substance on another by pulling the pin between them and checks the state that the
 * units of each pool end in, or the outcome when lava meets gems. Pour opens a fresh level each
 * time, so one meeting cannot affect the next.
 */
#include "level/hazards/liquids.h"

#include <fmt/core.h>

#include "level/flow/game_manager.h"
#include "support/level_test.h"

namespace vantry {
namespace {

class LiquidsTest : public LevelTest {
protected:
    /// Pours a row of one symbol onto a row of another, away from the hero.
    void Pour(char upper, char lower, const std::string& quest = "Kill") {
        // Two cells of the upper symbol rest on the pin and two of the lower wait on the floor;
        // the wall in column 4 keeps the hero apart.
        OpenLevel(quest, fmt::format("....####  ....#{0}{0}#  ....#aaa  #...#..#  #...#..#  #.H.#{1}{1}#  ########",
                                     upper, lower));
        Play("a");
    }

    // A set folds equal states together, so a match with a single state means that the whole pool
    // reached it; an empty pool or one straggler fails.
    std::set<Unit::EStoneState> StatesOf(const std::string& pool) const {
        std::set<Unit::EStoneState> states;
        for (const Ref<Unit>& unit : Find<SpawnObject>(pool).gGems) states.insert(unit->StoneState);
        return states;
    }
};

TEST_F(LiquidsTest, WhatSetsWhenTwoMeet) {
    using enum Unit::EStoneState;
    struct Case {
        char upper, lower;
        std::map<std::string, Unit::EStoneState> becomes;
    };
    for (const Case& meeting :
         {Case{'~', '^', {{"water", Stone}, {"lava", Stone}}},
          Case{'~', '*', {{"water", IceStone}, {"iceWater", IceStone}}},
          Case{'*', '^', {{"iceWater", Stone}, {"lava", Stone}}}, Case{'~', '%', {{"water", None}, {"gas", None}}}}) {
        Pour(meeting.upper, meeting.lower);
        for (const auto& [pool, state] : meeting.becomes) {
            EXPECT_THAT(StatesOf(pool), testing::ElementsAre(state))
                << pool << " in " << meeting.upper << meeting.lower;
        }
    }
}

TEST_F(LiquidsTest, BurningTheGemsLosesTheLevel) {
    Pour('^', '$', "Collect");
    EXPECT_EQ(player->AwaitOutcome(), Outcome::Lost);
    EXPECT_LE(GameManager::instance->TotalGems, 0);
}

}  // namespace
}  // namespace vantry
