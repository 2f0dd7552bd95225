/*
 * Loads maps drawn as text and checks the plan made from them: solid cells, pins, ropes, portal
 * pairs and the mechanics found. Load writes each map as Level1 and reads it back, so a test needs
 * just a drawing and the settings that follow it.
 */
#include "level/layout/level_plan.h"

#include <fmt/core.h>

#include "level/layout/masonry.h"
#include "support/engine_test.h"

namespace vantry {
namespace {

class LevelPlanTest : public EngineTest {
protected:
    LevelPlan Load(const std::string& map, const std::string& more = "solution: []") {
        WriteAsset("levels/Level1.yaml", fmt::format("idea: x\nquest: Kill\nmap: '{}'\n{}", map, more));
        return LevelPlan::Load("Level1");
    }
};

TEST_F(LevelPlanTest, APinLeavesTheWallItCrossesAndIsPulledAwayFromItsRest) {
    const LevelPlan plan = Load("#...#.. aaaa#.. #.H.#.. #bbbb.. #...#..", "solution: [b, 4s, a]\nkeys: [a]");
    // Cells are given as column, then row. Pin a crosses the wall in column 0 and pin b the one in
    // column 4. Those cells stay solid, so each wall is one block and the count below is 2; with
    // gaps there it would be 4.
    EXPECT_TRUE(plan.grid.IsSolid({0, 1}) && plan.grid.IsSolid({4, 3}));
    EXPECT_FALSE(plan.grid.IsSolid({1, 1}));
    EXPECT_EQ(MasonryOf(plan.grid).blocks.size(), 2u);
    // Each pin is pulled out through the wall it crosses, the first to the left and the second to
    // the right.
    EXPECT_EQ(plan.pins[0].Outward(), Vec2(-1, 0));
    EXPECT_EQ(plan.pins[1].Outward(), Vec2(1, 0));
    EXPECT_TRUE(plan.pins[0].key && !plan.pins[1].key);
    EXPECT_EQ(plan.solution[0].pause, 4);
}

TEST_F(LevelPlanTest, AMistakeInAFileIsReportedWithItsPlace) {
    // Each case holds a map, its settings and a part of the message. In the first, rows of 3 and 2
    // cells differ in width, so row 2 is reported; where two portals share a map with one exit, it
    // is the second portal that goes without.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"H.. ##", "solution: []", "3: row 2"},
        {"H...............", "solution: []", "3: a map has"},
        {"...", "solution: []", "3: a map has one hero"},
        {"Ha.a", "solution: []", "3: 'a' is not one straight run"},
        {"H.a", "solution: []", "3: the pin 'a' needs two cells"},
        {"H1 .1", "solution: []", "3: nothing hangs"},
        {"H1 .1 .>", "solution: []", "3: a turnRight cannot hang from the rope '1'"},
        {"b... baa# b.H.", "solution: []", "3: the ring of 'a'"},
        {"Haa", "solution: [z]", "4: 'z' is not a pin"},
        {"Haa", "solution: [2s, a]", "4: '2s' is not a pin"},
        {"Haa", "solution: []\nthings: {wolf: {}}", "5: the map has no 'wolf'"},
        {"Haa", "solution: []\npins: {a: {ring: up}}", "no end on that side"},
        {"H.@.&. ..@...", "solution: []", "3: the portal in row 2 has no exit"},
        {"HE", "solution: []\nkeep: {brute2: a target}", "5: the map has no 'brute2'"},
        {"HE", "solution: []\nkeep: {brute: ' '}", "5: say why in a few words"},
        {"HE", "solution: []\nlike: {Level: the same}", "5: 'Level' is not a level"},
        {"HE", "solution: []\nlike: {Level1: the same}", "5: a level is not like itself"},
        {"H.&...", "solution: []", "3: the portal exit in row 1 has no portal"},
        {"H1 .1 .O", "solution: []\nthings: {boulder: {shift: [0, 2.5]}}", "3: the boulder is lifted above its rope"},
    };
    for (const auto& [map, more, problem] : cases) {
        EXPECT_THAT([&] { Load(map, more); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(problem))) << map;
    }
}

// A load that is shifted takes its rope along: across as a whole, and up or down by its end.
TEST_F(LevelPlanTest, AShiftedLoadHangsFromItsRopeWhereTheShiftPutsIt) {
    const std::string map = "#1...# #1...# #O...# #..H.#";
    const LevelPlan still = Load(map);
    for (const Vec2 shift : {Vec2(0.5f, 0), Vec2(-0.3f, 0), Vec2(0, 0.4f), Vec2(0.2f, -0.5f)}) {
        const LevelPlan moved =
            Load(map, fmt::format("solution: []\nthings: {{boulder: {{shift: [{}, {}]}}}}", shift.x, shift.y));
        const Vec2 offset = shift * LevelGrid::kCellSize;
        const RopePlan& rope = moved.ropes.at(0);
        // For the shift (0.2, -0.5) the top moves 0.2 cells across, while the bottom also goes
        // half a cell down, so the rope grows by that half. The load keeps its distance from the
        // rope's end.
        EXPECT_EQ(rope.top, still.ropes[0].top + Vec2(offset.x, 0)) << shift.x << ' ' << shift.y;
        EXPECT_EQ(rope.bottom, still.ropes[0].bottom + offset) << shift.x << ' ' << shift.y;
        EXPECT_EQ(moved.things[0].position - rope.bottom, still.things[0].position - still.ropes[0].bottom);
    }
}

// Portals pair in reading order, each with the exit of the same rank.
TEST_F(LevelPlanTest, EachPortalLeadsToTheExitOfItsRankAndBack) {
    // Distance would pair these the other way: the portal in the first row is two cells from
    // portalExit2 and three from portalExit, yet its rank gives it the latter.
    const LevelPlan plan = Load("H.&..@ ...... @....& ......");
    std::map<std::string, std::string> partners;
    for (const ThingPlan& thing : plan.things) partners[thing.name] = thing.partner;
    const std::map<std::string, std::string> expected{{"hero", ""},
                                                      {"portal", "portalExit"},
                                                      {"portalExit", "portal"},
                                                      {"portal2", "portalExit2"},
                                                      {"portalExit2", "portal2"}};
    EXPECT_EQ(partners, expected);
}

// A pin whose ring would run into another pin, across its path or end to end, counts as a blocked pin.
TEST_F(LevelPlanTest, APinInTheWayOfAnotherIsABlockedPin) {
    const std::string down = "solution: []\npins: {b: {ring: down}}";
    // In the first map the pins face each other across two empty cells. In the third, `b` is
    // pulled down column 2, which `a` covers with columns 0 to 3; in the fourth, `a` ends at
    // column 1 and leaves the way clear.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"#.H....# #aa..bb# #......#", "solution: []", true},
        {"#.H....# aa....bb #......#", "solution: []", false},
        {"#.b.H..# #.b....# #......# #......# aaaa...#", down, true},
        {"#.b.H..# #.b....# #......# #......# aa.....#", down, false},
    };
    for (const auto& [map, more, blocked] : cases) {
        EXPECT_EQ(Load(map, more).Mechanics().contains("blockedPin"), blocked) << map;
    }
}

}  // namespace
}  // namespace vantry
