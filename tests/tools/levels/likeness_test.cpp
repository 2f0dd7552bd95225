/*
 * Checks how alike levels are judged to be, by their maps, mechanics and winning orders. Each test
 * writes small levels as assets, loads them as plans and compares the first with the others. Most
 * checks are on order rather than exact scores, so the weights behind a score may change as long
 * as the ranking holds.
 */
#include "levels/likeness.h"

#include <fmt/core.h>

#include "support/engine_test.h"

namespace vantry {
namespace {

class Likenesses : public EngineTest {
protected:
    LevelPlan Level(const std::string& key, const std::string& map, const std::string& solution = "[a]") {
        // The map goes under a YAML block scalar, so each of its rows must bring its own two-space
        // indent and line end.
        WriteAsset("levels/" + key + ".yaml",
                   fmt::format("idea: x\nquest: Kill\nmap: |\n{}solution: {}\n", map, solution));
        return LevelPlan::Load(key);
    }

    /// How alike the first level is to each of the others, by their keys.
    std::map<std::string, Likeness> With(const std::vector<LevelPlan>& plans,
                                         const std::map<std::string, nlohmann::json>& reports = {}) {
        std::map<std::string, Likeness> found;
        // The qualifier is needed: inside this fixture, plain Likenesses names the class and not
        // the function.
        for (const Likeness& likeness : vantry::Likenesses(plans, reports)) {
            // Pairs that do not have the first plan in first place are dropped, so a lookup of one
            // with at() throws and fails the test.
            if (likeness.first == plans[0].key) found[likeness.second] = likeness;
        }
        return found;
    }
};

constexpr const char* kTower = "  #######\n  #..E..#\n  #aaaaa#\n  #^^^^^#\n  #.....#\n  #.H...#\n  #######\n";

TEST_F(Likenesses, AMirrorImageIsTheSameAndOtherThingsElsewhereAreLess) {
    // Level2 moves the hero from column 2 to column 4 of 7, the mirror image of the tower. Level3
    // only swaps the hazard in the middle, Level4 rearranges the same pieces, and Level5 has
    // another shape altogether.
    const auto found = With({
        Level("Level1", kTower),
        Level("Level2", "  #######\n  #..E..#\n  #aaaaa#\n  #^^^^^#\n  #.....#\n  #...H.#\n  #######\n"),
        Level("Level3", "  #######\n  #..E..#\n  #aaaaa#\n  #~~~~~#\n  #.....#\n  #.H...#\n  #######\n"),
        Level("Level4", "  #######\n  #H....#\n  #.....#\n  #.....#\n  #aaaaa#\n  #E^^^^#\n  #######\n"),
        Level("Level5", "  ##############\n  #............#\n  #.H.......aaa#\n  ###########.E#\n"),
    });
    EXPECT_DOUBLE_EQ(found.at("Level2").map, 1);
    EXPECT_DOUBLE_EQ(found.at("Level2").Overall(), 1);
    EXPECT_LT(found.at("Level3").mechanics, 1);
    EXPECT_LT(found.at("Level3").Overall(), 1);
    EXPECT_LT(found.at("Level4").map, found.at("Level3").map);
    EXPECT_LT(found.at("Level5").Overall(), found.at("Level4").Overall());
    // No reports were passed, so there are no winning orders to compare.
    EXPECT_FALSE(found.at("Level2").orders);
}

// Pins are named by their place in each solution, so that two levels played alike have alike winning orders.
TEST_F(Likenesses, WinningOrdersAreComparedByThePlacesOfTheirMoves) {
    const std::string threePins = "  #########\n  #H.a.b.c#\n  #.Ea.b.c#\n  #########\n";
    // Level2's solution makes c its first pin and a its second, so its winners cab and cba match
    // Level1's abc and acb place by place. Level3's bac starts with the second pin, which no
    // winner of Level1 does. Level4 gives a count of orders but no list, so it gets no score.
    const auto found = With({Level("Level1", threePins, "[a, b]"), Level("Level2", threePins, "[c, a]"),
                             Level("Level3", threePins, "[a, b]"), Level("Level4", threePins, "[a, b]")},
                            {{"Level1", {{"winningOrders", 2}, {"winners", {"abc", "acb"}}}},
                             {"Level2", {{"winningOrders", 2}, {"winners", {"cab", "cba"}}}},
                             {"Level3", {{"winningOrders", 1}, {"winners", {"bac"}}}},
                             {"Level4", {{"winningOrders", 20}}}});
    EXPECT_GT(*found.at("Level2").orders, 0);
    EXPECT_DOUBLE_EQ(*found.at("Level3").orders, 0);
    EXPECT_FALSE(found.at("Level4").orders);
}

}  // namespace
}  // namespace vantry
