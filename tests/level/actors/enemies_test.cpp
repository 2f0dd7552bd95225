/*
 * Plays small levels drawn as text and checks how enemies see, chase, fight and die. A drawing is
 * a list of rows parted by spaces, with one character for each cell: # is solid, small letters are
 * pins that Play pulls by name, and capitals place the hero, enemies and things. Each test opens a
 * level, lets the pilot run it for some time or until a condition holds, and then reads the
 * actors' state. Some tests set that state directly to reach a moment that would be hard to time.
 */
#include <fmt/core.h>

#include <functional>

#include "engine/physics/body.h"
#include "engine/skeleton/skeleton_view.h"
#include "level/actors/hostage_manager.h"
#include "level/actors/player_manager.h"
#include "level/actors/red_wolf.h"
#include "level/flow/game_manager.h"
#include "support/level_test.h"

namespace vantry {
namespace {

// Pairs the character that draws an enemy with the name it is found by, so one test can be run for
// several kinds.
class Enemies : public LevelTest {
protected:
    using Kind = std::pair<char, std::string>;
    const std::vector<Kind> walkers = {{'E', "brute"}, {'I', "iceGolem"}, {'W', "wolf"}};
    /// One of each shape of body.
    const std::vector<Kind> builds = {{'E', "brute"}, {'W', "wolf"}, {'M', "monster"}, {'G', "ghost"}};

    /// One floor of 15 cells with `row` on it, and the hero in it or not.
    static std::string Hall(const std::string& row) {
        // Builds the row of open space above the actors. Walls and pins stay and all else becomes
        // empty, so "#W...a......H.#" gives "#....a........#".
        std::string air = row;
        for (char& cell : air) {
            if (cell != '#' && !std::islower(cell)) cell = '.';
        }
        std::string floor = air;
        // Fills the gaps but keeps the pins, so a pin also reaches through the floor. The row
        // above gives "#####a#########".
        std::ranges::replace(floor, '.', '#');
        // The ceiling is 15 cells wide, and so must the given row be.
        return fmt::format("############### {0} {0} {1} {2}", air, row, floor);
    }

    // Reads the instance at each call, so no reference is carried over from one level to the next.
    static PlayerManager& Hero() { return *PlayerManager::instance; }
    EnemyBase& Enemy(const std::string& name) const { return Find<EnemyBase>(name); }
};

TEST_F(Enemies, CrossTheTowerOverAPinBridgeInOneUnbrokenRun) {
    for (const auto& [symbol, name] : walkers) {
        SCOPED_TRACE(name);
        // The enemy starts out facing right, away from the hero, so it also has to turn round. Pin
        // b is the bridge under it, and pin a blocks its view.
        OpenLevel("Kill",
                  fmt::format("############### #.a...........# #.a...........# #Ha.........{}.# "
                              "##a##bbbbbbbbbb ##a##.....##### ##a############",
                              symbol),
                  fmt::format("things: {{{}: {{face: right}}}}", name));
        pilot->Wait(1);
        EXPECT_EQ(Enemy(name).saPlayer->AnimationName(), "Idle") << "it saw through the pin";

        std::string played;
        // Added only after the idle check, so the string starts with what follows the pull. A stop
        // on the way would add a further name to it.
        Enemy(name).saPlayer->onStart.Add([&](const std::string& animation) { played += animation + " "; });
        Play("a, 0.1s");
        ASSERT_TRUE(pilot->WaitUntil([] { return Hero().IsDead(); }, 4));
        EXPECT_EQ(Enemy(name).saPlayer->ScaleX(), -1);
        EXPECT_TRUE(played == "Run Attack " || played == "Run Punch ") << played;
        // The listener refers to played, which ends with this pass. Dropping the pilot keeps it
        // from stepping the level after that.
        pilot.reset();
    }
}

TEST_F(Enemies, DropDownANarrowShaftAndComeToRest) {
    for (const auto& [symbol, name] : walkers) {
        SCOPED_TRACE(name);
        // The shaft is three cells wide and three deep, between the enemy and the hero.
        OpenLevel("Kill", fmt::format("############### #.............# #.............# #.H.........{}.# "
                                      "######...###### ######...###### ######...###### ###############",
                                      symbol));
        pilot->Wait(3);
        // Three cells down is 1.2 units below the hero, who is still on the upper floor. The
        // tolerance shows that they rest at the bottom and do not hang on an edge.
        EXPECT_NEAR(Enemy(name).Object().Position().y, Hero().Object().Position().y - 1.2f, 0.05f);
    }
}

TEST_F(Enemies, OneThatLosesSightOfItsPreyRunsOn) {
    // Two ways to lose the prey once the chase is on. Neither may clear the target or stop the
    // run.
    const std::pair<std::string, std::function<void()>> ways[] = {
        {"the hero is out of its sight", [] { Hero().body->SetActive(false); }},
        {"the level is won", [] { GameManager::instance->gameState = EGameState::Win; }},
    };
    for (const auto& [way, loseSight] : ways) {
        SCOPED_TRACE(way);
        OpenLevel("Kill", Hall("#.E.........H.#"));
        EnemyBase& brute = Enemy("brute");
        ASSERT_TRUE(pilot->WaitUntil([&] { return brute.saPlayer->AnimationName() == "Run"; }, 1));
        loseSight();
        pilot->Wait(0.3f);
        EXPECT_EQ(brute.saPlayer->AnimationName(), "Run");
        // The hero is to the right, so running on means a positive speed.
        EXPECT_GT(brute.rig->velocity.x, 1);
        EXPECT_EQ(brute.target.Get(), Hero().body.Get());
    }
}

TEST_F(Enemies, AWolfLooksLeftAndOnlyWithNothingThereRight) {
    // Whether it goes for the hero.
    const std::pair<std::string, bool> halls[] = {
        {"#.H.........W.#", true},
        {"..W.........H.#", true},
        {"#W..........H.#", false},
        {"#W...a......H.#", false},
    };
    for (const auto& [hall, hunts] : halls) {
        SCOPED_TRACE(hall);
        OpenLevel("Kill", Hall(hall));
        pilot->Wait(3);
        EXPECT_EQ(Hero().IsDead(), hunts);
    }
}

TEST_F(Enemies, AWolfBitesWhateverKindItsTemplateNames) {
    for (const std::string kind : {"RANGE", "MONSTER"}) {
        SCOPED_TRACE(kind);
        // Overrides the kind on the wolf's component. It is still a RedWolf and has to bite as
        // one.
        OpenLevel("Kill", Hall("#.H.........W.#"), "things: {wolf: {set: {RedWolf: {enemyType: " + kind + "}}}}");
        EXPECT_TRUE(pilot->WaitUntil([] { return Hero().IsDead(); }, 4));
    }
}

TEST_F(Enemies, APinShieldsFromWhatLeansOnItsFarSide) {
    for (const auto& [symbol, name] : builds) {
        SCOPED_TRACE(name);
        OpenLevel("Kill", fmt::format("#######a####### #...#..a...#^^# #...#..a...#^^# #.H.#P.a.{}.#^^# "
                                      "########bbbbbbb ########^^^#### ###############",
                                      symbol));
        // Each is pressed up against the pin.
        EnemyBase& enemy = Enemy(name);
        // Sideways movement is frozen by default, and without this the push below would have no
        // effect.
        enemy.rig->constraints.freezeX = false;
        for (int frame = 0; frame < 90; ++frame) {
            // Set anew in every frame, because contact with the pin would otherwise use up the
            // speed. The hostage is pushed against the other side in the same way.
            enemy.rig->velocity.x = -1;
            HostageManager::instance->GetComponent<Body>()->velocity.x = 1;
            pilot->Step();
        }
        EXPECT_FALSE(enemy.IsDead());
        EXPECT_FALSE(HostageManager::instance->IsDead());
    }
}

TEST_F(Enemies, TheHeroWalksPastACorpseAndAnEatingWolf) {
    OpenLevel("SaveHostage", Hall("#Pb.F..W.E.a.H#"), "keys: [a, b]");
    // Killed before anything moves, so its corpse lies between the hero and the hostage from the
    // start.
    Enemy("brute").OnDie(EDieReason::Normal);
    ASSERT_TRUE(pilot->WaitUntil([&] { return Find<RedWolf>("wolf").IsEating(); }, 2));
    EXPECT_FALSE(Find<WolfMeat>("meat").Object().ActiveSelf());
    // Pin a frees the hero and b opens the way to the hostage. Winning means he got past both
    // bodies.
    Play("a, 0.1s, b");
    EXPECT_EQ(player->AwaitOutcome(), Outcome::Won);
}

TEST_F(Enemies, AWeightKillsFromAboveAndACorpseLandsOnAPin) {
    for (const auto& [symbol, name] : builds) {
        SCOPED_TRACE(name);
        // In the right shaft C rests on pin a, the enemy stands below on pin b, and pin c closes
        // the bottom at the height of the hero's floor.
        OpenLevel("Kill",
                  fmt::format("######### #...#...# #.A.#.C.# #####aaaa #...#...# #...#...# #...#.{}.# #...#bbbb "
                              "#...#...# #...#...# #...#...# #...#...# #...#...# #...#...# #.H.#...# #####cccc",
                              symbol));
        Play("a, 1.5s");
        EXPECT_TRUE(Enemy(name).IsDead());
        // Takes away the pin under the corpse. It must fall and then lie on c, level with the
        // hero.
        Play("b, 2s");
        EXPECT_NEAR(Enemy(name).Object().Position().y, Hero().Object().Position().y, 0.05f);
    }
}

TEST_F(Enemies, AnArrowKillsTheFirstInItsWayAndIsSpent) {
    OpenLevel("Kill", Hall("#.H...G..M..A.#"));
    // The monster stands nearer to the archer's side than the ghost, so it is hit first.
    ASSERT_TRUE(pilot->WaitUntil([&] { return Enemy("monster").IsDead(); }, 1));
    pilot->Wait(0.5f);
    // Half a second later the ghost is still alive, so the first arrow did not fly on. It takes
    // another one to kill it.
    EXPECT_FALSE(Enemy("ghost").IsDead());
    EXPECT_TRUE(pilot->WaitUntil([&] { return Enemy("ghost").IsDead(); }, 1));
}

TEST_F(Enemies, TheyWaitTheirTurnAtTheSword) {
    OpenLevel("Kill", Hall("#.E....a.H.b.I#"));
    // Given directly, so the level needs no sword to pick up.
    Hero().IsTakeSword = true;
    Play("a, 0.1s");
    // One that sees him in a fight does not set off until it is over.
    ASSERT_TRUE(pilot->WaitUntil([] { return Hero()._checkattack == PlayerManager::CHECKATTACK::Attack; }, 3));
    // Lets the second enemy in while the first is being fought. The level is won only when both
    // are dead.
    Play("b");
    EXPECT_EQ(player->AwaitOutcome(), Outcome::Won);
}

TEST_F(Enemies, AWalkerPicksUpABottleOnItsWay) {
    OpenLevel("Kill", Hall("#.H.a..Y...E..#"));
    Play("a");
    EXPECT_TRUE(Enemy("brute").IsTakeHolyWater);
    // Taking the bottle does not end the hunt.
    EXPECT_TRUE(pilot->WaitUntil([] { return Hero().IsDead(); }, 2));
}

TEST_F(Enemies, OnlyTheLastDeathWinsAKillLevel) {
    OpenLevel("Kill", Hall("#.H.#.G.#..W..#"));
    Enemy("ghost").OnDie(EDieReason::Ice);
    // A second death of the same ghost must not be counted, or the level would be won with the
    // wolf still alive.
    Enemy("ghost").OnDie(EDieReason::Fire);
    pilot->Wait(2);
    EXPECT_FALSE(player->IsDecided());
    EXPECT_EQ(GameManager::instance->EnemyKill, 1);

    // An explosion without a source object is accepted and kills as well.
    Enemy("wolf").OnExplodedAt(nullptr);
    EXPECT_EQ(player->AwaitOutcome(), Outcome::Won);
}

TEST_F(Enemies, ADeadHeroDoesNotCelebrateTheLastDeath) {
    OpenLevel("Kill", Hall("#.H.#....W....#"));
    Hero().OnDeath(EDieReason::Fire);
    // The last enemy falls when the hero is already dead. His death animation has to stay and not
    // give way to a victory one.
    Enemy("wolf").OnDie(EDieReason::Fire);
    pilot->Wait(1);
    EXPECT_EQ(Hero().skeleton->AnimationName(), "DieFire");
}

TEST_F(Enemies, OneKilledInMidAttackStaysDown) {
    for (const auto& [reason, death] : {std::pair(EDieReason::Ice, "Freeze"), std::pair(EDieReason::Fire, "DieFire")}) {
        // The ghost behind the wall stays alive, so the brute's death does not win the level and
        // hide the outcome of the blow.
        OpenLevel("Kill", Hall("#.H.......E.#G#"));
        ASSERT_TRUE(pilot->WaitUntil([&] { return Enemy("brute").saPlayer->AnimationName() == "Attack"; }, 2));
        Enemy("brute").OnDie(reason);
        // Long enough for the blow to land if it is still coming, and for an attack animation to
        // take over if it wrongly could.
        pilot->Wait(1.5f);
        EXPECT_EQ(Enemy("brute").saPlayer->AnimationName(), death);
        // Fire lets him finish the swing.
        EXPECT_EQ(Hero().IsDead(), reason == EDieReason::Fire);
    }
}

TEST_F(Enemies, ABlowOnItsWayDoesNotUndoAWin) {
    OpenLevel("Kill", Hall("#.H.......E...#"));
    ASSERT_TRUE(pilot->WaitUntil([&] { return Enemy("brute").saPlayer->AnimationName() == "Attack"; }, 2));
    ASSERT_FALSE(Hero().IsDead());
    // Set by hand between the start of the swing and its hit, since the blow is still to come at
    // this point.
    GameManager::instance->gameState = EGameState::Win;
    pilot->Wait(1);
    EXPECT_EQ(GameManager::instance->gameState, EGameState::Win);
}

}  // namespace
}  // namespace vantry
