/*
 * Lets the hero walk to his goal over varied ground and checks when he sets off, waits or stands
 * still. The maps are opened through the fixture with `a` as the key pin, and he sets off once it
 * is out. Tests then either wait for the outcome or compare his position before and after a pause,
 * which shows movement that an outcome would hide.
 */
#include "level/actors/hero_fixture.h"

namespace vantry {
namespace {

using HeroWalkTest = HeroFixture;

TEST_F(HeroWalkTest, GetsOverEveryKindOfGround) {
    // Run pulls `a` alone and expects a win unless a course says otherwise. Any other pin in a
    // map, such as the `b` bridge in the first, therefore stays in place as ground.
    Run({
        {"a pin bridge, leftward", "SaveHostage", R"(
            #.........a...#
            #.........a...#
            #.P.......a.H.#
            ###bbbbbbbbbbbb
            ###.......#####
            ###############)"},
        {"up a steep ramp and down a gentle one", "SaveHostage", R"(
            #.............#
            #.............#
            #..a..........#
            #..a./#\\\....#
            #H.a/#####\\.P#
            ###############)"},
        {"down a shaft, against its far wall", "SaveHostage", R"(
            #...a....#....#
            #...a....#....#
            #.H.a....#....#
            ######...#....#
            ######...#....#
            ######...######
            ######........#
            ######........#
            ######......P.#
            ###############)"},
        {"over a hurdle", "SaveHostage", R"(
            ###############
            #...a.........#
            #...a.........#
            #...a.........#
            #.H.a..._...P.#
            ###############)"},
        {"back from a turning point", "SaveHostage", R"(
            #.......a.....#
            #.......a.....#
            #.....H.a.....#
            #...#####.....#
            #...#####.....#
            #.............#
            #.............#
            #.P.........<.#
            ###############)"},
    });
}

TEST_F(HeroWalkTest, CrossesABedOfCooledLava) {
    const char* const kInAPit = R"(
        ....#~~~~~#....
        ....#bbbbbb....
        ....#.....#....
        #####.....#####
        #.............#
        #..a..........#
        #..a..........#
        #H.a........P.#
        #####.....#####
        #####^^^^^#####
        ###############)";
    const char* const kOnTheFloor = R"(
        ....#~~~~~#....
        ....bbbbbb#....
        ....#.....#....
        ....#.....#....
        #####.....#####
        #.............#
        #...a.....c...#
        #...a.....c...#
        #.H.a^^^^^c.P.#
        ###############)";
    // Pin `b` goes first, as it lets the water down on the lava, and `a` goes last, as it sets the
    // hero off. On the floor map `c` also has to be out before he starts, or it would bar the way
    // beyond the lava.
    for (const auto& [map, moves] : {std::pair{kInAPit, "b, a"}, {kOnTheFloor, "b, c, a"}}) {
        OpenKeyed("SaveHostage", map);
        Play(moves);
        EXPECT_EQ(player->AwaitOutcome(), Outcome::Won) << map;
    }
}

TEST_F(HeroWalkTest, WaitsForTheKeyPinsAndTreadsBeforeAnyOther) {
    OpenKeyed("SaveHostage", R"(
        #.....b...a...#
        #.....b...a...#
        #.H...b...a.P.#
        ###############)");
    const float start = HeroAt().x;
    pilot->Wait(1);
    EXPECT_NEAR(HeroAt().x, start, 0.01f);

    // Pin `a` is the key though it stands farther off than `b`. Pulling it starts him, and four
    // seconds are enough to bring him up against `b`.
    Play("a, 4s");
    const float held = HeroAt().x;
    pilot->Wait(0.5f);
    EXPECT_GT(held, start + 1);
    EXPECT_NEAR(HeroAt().x, held, 0.01f);
    // He is still running while his position holds within 0.01, so he treads on the spot before
    // the pin.
    EXPECT_EQ(HeroAnimation(), "Run");

    Play("b");
    EXPECT_EQ(player->AwaitOutcome(), Outcome::Won);
}

TEST_F(HeroWalkTest, StandsStillOnARampAndOnAPinBesideLava) {
    // He starts right above a sloping cell, where any sliding would change his position.
    const char* const kOnARamp = R"(
        #.......a...#
        #..H....a...#
        ###\....a...#
        ####\...a.P.#
        #############)";
    // Lava stands behind the wall at his side and also directly under pin `b`, which is his floor.
    // He must live through both.
    const char* const kBesideLava = R"(
        #^^#..a.....#
        #^^#..a.....#
        #^^#H.a...P.#
        ####bbbbbbbbb
        ####^^^######
        #############)";
    for (const char* map : {kOnARamp, kBesideLava}) {
        OpenKeyed("SaveHostage", map);
        pilot->Wait(1);
        // The first wait lets him come to rest, so that the drop onto the ground is not taken for
        // drifting.
        const Vec2 settled = HeroAt();
        pilot->Wait(2);
        EXPECT_LT(glm::distance(HeroAt(), settled), 0.02f) << map;
        EXPECT_FALSE(Hero().IsDead()) << map;
    }
}

TEST_F(HeroWalkTest, WithHolyWaterGoesForWhatHeCanSee) {
    // One enemy is shut in behind a wall on the left and one stands past pin `a`. Pin `b` comes
    // first so that he has the holy water before the way opens.
    OpenKeyed("OpenChest", R"(
        ....#.Y.#......
        ....bbbb#......
        ....#...#......
        #####...#......
        #...#...a.....#
        #...#...a.....#
        #.E.#.H.a.E..C#
        ###############)");
    Play("b, a");
    EXPECT_EQ(player->AwaitOutcome(), Outcome::Won);
    // Only the enemy on the open side counts. The one behind the wall must not be needed for the
    // win or draw him away from the chest.
    EXPECT_EQ(Game().EnemyKill, 1);
}

}  // namespace
}  // namespace vantry
