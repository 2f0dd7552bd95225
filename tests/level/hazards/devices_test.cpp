/*
 * Plays small drawn levels in which pins are pulled and ropes cut, then checks what cannons,
 * traps, loads, mines, portals and platforms did to the figures. A test opens a map, plays a list
 * of moves and looks things up by name. Each symbol of a map fills one cell, and rows are parted
 * by spaces or line breaks. Things of one kind are numbered in reading order, as in brute and
 * brute2.
 */
#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "level/actors/enemy_base.h"
#include "level/actors/hostage_manager.h"
#include "level/actors/player_manager.h"
#include "level/hazards/base_cannon.h"
#include "level/hazards/liquids.h"
#include "level/hazards/mine_item.h"
#include "level/hazards/movement_platform.h"
#include "level/hazards/sword.h"
#include "level/hazards/trap4.h"
#include "level/hazards/trap_arrow.h"
#include "support/level_test.h"

namespace vantry {
namespace {

class Devices : public LevelTest {
protected:
    bool IsDead(const std::string& enemy) const { return Find<EnemyBase>(enemy).IsDead(); }
    Vec2 PositionOf(const std::string& name) const { return Find<Body>(name).Object().Position(); }
};

// The dragon is a shooter and also an enemy to kill: with brute and archer dead the level is still
// undecided, and pulling `a` drops the boulder on the dragon to win it.
TEST_F(Devices, ADragonWaitsBehindAPinThenShootsPastEachCorpseAndItsOwnDeathWins) {
    OpenLevel("Kill", R"(
        ###############
        #...#.......#.#
        #...#.......#.#
        #.O.#.H.....#.#
        aaaa###########
        #...b.........#
        #...b.........#
        #.D.b..E....A.#
        ####b##########)",
              "things: {dragon: {face: right}}");
    pilot->Wait(2);
    EXPECT_FALSE(IsDead("brute"));
    Play("b, 4s");
    EXPECT_TRUE(IsDead("brute"));
    EXPECT_TRUE(IsDead("archer"));
    EXPECT_FALSE(player->IsDecided());
    Play("a");
    EXPECT_EQ(player->AwaitOutcome(), Outcome::Won);
}

TEST_F(Devices, AVerticalArrowTrapMeasuresHeightAndFiresOnce) {
    // The trap first sits at the top facing down, then at the bottom facing up. Pin a lies between
    // it and its target both times, so it must hold its arrow until the pin goes.
    for (const auto& [top, bottom, face] : {std::tuple{'T', 'E', "down"}, std::tuple{'G', 'T', "up"}}) {
        OpenLevel(
            "Kill",
            fmt::format("######### #...#.{}.# #...#...# #...#...# #...#aaaa #...#...# #...#...# #.H.#.{}.# #########",
                        top, bottom),
            fmt::format("things: {{arrowTrap: {{face: {}}}}}", face));
        pilot->Wait(1);
        EXPECT_FALSE(Find<TrapArrow>("arrowTrap").IsSpent()) << face;
        Play("a");
        EXPECT_TRUE(Find<TrapArrow>("arrowTrap").IsSpent()) << face;
        EXPECT_EQ(player->AwaitOutcome(), Outcome::Won) << face;
    }
}

TEST_F(Devices, TheHeroWalksOverASpentSpringTrapAndPastASpentArrowTrap) {
    // Pin a carries both enemies. The one in column 6 falls on the spring trap in that column, and
    // the one in column 10 lands to the right of the arrow trap in column 8. `a` goes first
    // because `b` is what keeps the hero from walking into traps that are still set.
    OpenLevel("SaveHostage", R"(
        ###############
        #...#...#...#.#
        #...#...#...#.#
        #...#.E.#.E.#.#
        #aaaaaaaaaaaaaa
        #...b.......c.#
        #...b.......c.#
        #.H.b.J.T...cP#
        ####b#######c##)",
              "keys: [b, c]\nthings: {arrowTrap: {face: right}}");
    Play("a, c, b");
    EXPECT_FALSE(Find<Trap4>("springTrap").IsArmed());
    EXPECT_TRUE(Find<TrapArrow>("arrowTrap").IsSpent());
    EXPECT_EQ(player->AwaitOutcome(), Outcome::Won);
}

TEST_F(Devices, TheHeroTakesARestingSwordAndItSparesThePrincess) {
    // Shifts are in cells: the princess moves from column 9 to 7.8, less than a cell from the
    // sword in column 7, where a sword that killed at rest would reach her.
    OpenLevel("SaveHostage", "########### #...a.....# #...a.....# #.H.a..S.P# ####a######",
              "keys: [a]\nthings: {princess: {shift: [-1.2, 0]}}");
    pilot->Wait(1);
    EXPECT_FALSE(Find<Sword>("sword").IsCanKilling());
    EXPECT_FALSE(HostageManager::instance->IsDead());
    Play("a");
    EXPECT_TRUE(PlayerManager::instance->IsTakeSword);
    EXPECT_FALSE(PlayerManager::instance->IsDead());
}

TEST_F(Devices, LoadsHangStillAndFallWhenCut) {
    OpenLevel("Kill", R"(
        ###############
        #.1..2..3..4..#
        #.1..2..3..4..#
        #.B..O..Q..S..#
        #.............#
        #.............#
        #.............#
        #.............#
        ###############
        #...#.........#
        #...#.........#
        #.H.#.......E.#
        ###############)");
    const std::vector<std::string> loads{"bomb", "boulder", "fallingStone", "sword"};
    std::map<std::string, Vec2> start;
    for (const std::string& load : loads) start[load] = PositionOf(load);
    pilot->Wait(5);
    for (const std::string& load : loads) EXPECT_LT(glm::distance(PositionOf(load), start[load]), 0.05f) << load;

    // The Ref is taken while the bomb still hangs and turns false when the bomb goes off. The
    // other loads remain, so their positions can be compared instead.
    const Ref<BombItem> bomb = Find<BombItem>("bomb");
    Play("2, 1s, 3, 1s, 4, 1s, 1, 1s");
    EXPECT_FALSE(bomb);
    for (const char* load : {"boulder", "fallingStone", "sword"})
        EXPECT_LT(PositionOf(load).y, start[load].y - 1) << load;
}

TEST_F(Devices, ALeverSetsOffItsOwnMinesOnlyAndAStoneSetsOffNone) {
    OpenLevel("Kill", R"(
        ###############
        #...#...#...#.#
        #.O.#.O.#...#.#
        aaaa#bbbbbbbbbb
        #...#.........#
        #...#.........#
        #.V.#.N..N..N.#
        ###############
        #...#.........#
        #...#.........#
        #.H.#.......E.#
        ###############)",
              "things: {mine3: {set: {MineItem: {controlID: 1}}}}");
    const std::array<Ref<MineItem>, 3> mines{Find<MineItem>("mine"), Find<MineItem>("mine2"), Find<MineItem>("mine3")};
    // The boulder on `b` falls straight onto the first mine, and all three must remain. The one on
    // `a` then hits the lever, which sets off two mines and leaves mine3, whose controlID was set
    // to 1 above.
    Play("b");
    EXPECT_TRUE(mines[0] && mines[1] && mines[2]);
    Play("a");
    EXPECT_FALSE(mines[0] || mines[1]);
    EXPECT_TRUE(mines[2]);
}

TEST_F(Devices, TheHeroLeavesAPortalWalkingItsWay) {
    OpenLevel("SaveHostage", R"(
        ###########
        #.........#
        #......&..#
        #.P.......#
        ###########
        #...a.....#
        #...a..@..#
        #.H.a.....#
        ####a######)",
              "keys: [a]\nthings: {hero: {face: right}, portalExit: {face: left}}");
    // The hero walks right into the portal, but the princess stands left of its exit, so the win
    // depends on his taking the exit's direction.
    Play("a");
    EXPECT_EQ(player->AwaitOutcome(), Outcome::Won);
}

TEST_F(Devices, MissilesLeaveAPortalInItsDirection) {
    for (const char shooter : {'D', 'T'}) {
        OpenLevel("Kill",
                  fmt::format("############# #...#.......# #...#.....&.# #.H.#.E.....# ############# "
                              "#...a.......# #...a.@.....# #.{}.a.....E.# ####a########",
                              shooter),
                  fmt::format("things: {{{}: {{face: right}}, portalExit: {{face: left}}}}",
                              shooter == 'D' ? "dragon" : "arrowTrap"));
        Play("a, 3s");
        // The upper brute stands left of the exit and is named first. brute2 stands beyond the
        // entrance, where a missile that passed over the portal would hit it.
        EXPECT_TRUE(IsDead("brute")) << shooter;
        EXPECT_FALSE(IsDead("brute2")) << shooter;
    }
}

TEST_F(Devices, ALoadCutFromItsRopeComesThroughAPortalWhole) {
    for (const char load : {'B', 'O', 'S'}) {
        OpenLevel("Kill",
                  fmt::format("############### #.1.#...#.....# #.1.#...#..&..# #.{}.#...#.....# #...#...#.....# "
                              "#...#...#.....# #...#...#.....# #.@.#...#.....# #...#.H.#..E..# ###############",
                              load));
        // The brute stands directly below the exit, walled off from the rope, so a win means that
        // the load came through and could still kill.
        Play("1");
        EXPECT_EQ(player->AwaitOutcome(), Outcome::Won) << load;
    }
}

// Two pairs of portals: each boulder comes out of its own portal's exit, over a brute of its own.
TEST_F(Devices, EachPortalSendsToItsOwnExit) {
    OpenLevel("Kill", R"(
        ###############
        #.1.#.2.#.....#
        #.1.#.2.#.....#
        #.O.#.O.#.H...#
        #...#...#######
        #...#...#..&..#
        #...#...#.....#
        #.@.#.@.#.....#
        #...#...#..E..#
        ###############
        #.....&.......#
        #.............#
        #.............#
        #.....E.......#
        ###############)");
    Play("1, 3s");
    // With the exits swapped, the first cut would kill brute2 instead; with one exit shared by
    // both portals, the second cut could not win.
    EXPECT_TRUE(IsDead("brute"));
    EXPECT_FALSE(IsDead("brute2"));
    Play("2");
    EXPECT_EQ(player->AwaitOutcome(), Outcome::Won);
}

TEST_F(Devices, APlatformCarriesItsRiderThereAndBackAndHoversAtItsStart) {
    OpenLevel("Kill", "########### #.......#.# #.......#.# #.H.....#.# #.=.....### #.......#G# ###########",
              "things: {platform: {to: [4, 0]}}");
    auto& platform = Find<MovementPlatform>("platform");
    // A start that is no whole number of steps from where it sets off.
    const float step = platform.moveSpeed * Time::kFixedDelta;
    // Half a step off, the platform cannot land exactly on its mark: its stops lie about half a
    // step to either side.
    platform.vPosStart.x += step / 2;
    pilot->Wait(3);
    EXPECT_NEAR(PositionOf("platform").x, platform.vPosEnd.x, 0.1f);
    EXPECT_NEAR(PositionOf("hero").x, platform.vPosEnd.x, 0.25f);
    pilot->Wait(4);
    // Back at the start it steps across its mark, a whole step each way, until its pause there ends.
    float least = PositionOf("platform").x, most = least;
    for (int sample = 0; sample < 10; ++sample, pilot->Wait(Time::kFixedDelta)) {
        const float x = PositionOf("platform").x;
        EXPECT_NEAR(x, platform.vPosStart.x, step + 0.001f);
        least = std::min(least, x);
        most = std::max(most, x);
    }
    // A platform that stood still would fail one of these two checks, since they ask for stops
    // more than a quarter step out on both sides.
    EXPECT_LT(least, platform.vPosStart.x - step / 4);
    EXPECT_GT(most, platform.vPosStart.x + step / 4);
    EXPECT_NEAR(PositionOf("hero").x, platform.vPosStart.x, 0.25f);
}

TEST_F(Devices, IceWaterBreaksADragonEvenOnceItHasSet) {
    OpenLevel("Kill", "######### #...#*..# #...###.# #...#...# #...#...# #...#...# #.H.#.D.# #########");
    std::vector<IceWaterController*> drops = player->Level().GetComponentsInChildren<IceWaterController>();
    // The drops are turned to stone first, so that the dragon meets set ice water and not the
    // liquid.
    for (Unit* drop : drops) drop->ChangeStone(true);
    pilot->Wait(0.5f);
    // Onto its shoulder, clear of its head, where any stone would break it.
    const auto& dragon = Find<BaseCannon>("dragon");
    drops.front()->Object().SetPosition(dragon.Object().Position() + Vec2(0.4f, 1));
    pilot->Wait(1);
    EXPECT_TRUE(dragon.IsDisable);
}

}  // namespace
}  // namespace vantry
