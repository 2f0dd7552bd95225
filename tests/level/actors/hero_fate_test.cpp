/*
 * Brings the hero or the princess to an end and checks the animation that each is left with, along
 * with the state of the level. Some tests let Drop build a map where pin `a` releases something on
 * a victim. Others open kPlainRoom and call the figures' handlers directly, which gives exact
 * control over what interrupts what. The waits matter, because an animation is read after later
 * steps have had time to replace it.
 */
#include "engine/scene/instantiate.h"
#include "level/actors/hero_fixture.h"
#include "level/actors/hostage_manager.h"
#include "level/hazards/unit.h"
#include "state/data/data.h"
#include "state/data/utils.h"

namespace vantry {
namespace {

using HeroFateTest = HeroFixture;

// Pin `a` alone parts the two figures. While it stays in, the hero keeps his place and a test can
// act on him by hand.
constexpr const char* kPlainRoom = R"(
    #...a.....#
    #...a.....#
    #.H.a...P.#
    ###########)";

/// A map in which pin `a` drops `above` on `below`, while the other figure stands in a room apart.
std::string Drop(char above, char below) {
    std::string map = R"(
        #.?.#.....
        aaaa#.....
        #...#.....
        #...#####.
        #...#...#.
        #...#...#.
        #.!.#.:.#.
        #########.)";
    map[map.find('?')] = above;
    map[map.find('!')] = below;
    // The hero and the princess are both needed. Drop('^', 'P') puts lava over her and the hero in
    // the side room, while a victim 'H' sends her there instead.
    map[map.find(':')] = below == 'H' ? 'P' : 'H';
    return map;
}

TEST_F(HeroFateTest, EachDeathShowsItsCause) {
    const struct {
        char hazard, victim;
        const char *hero, *princess;
    } deaths[] = {
        {'^', 'H', "DieFire", "Idle"},  {'*', 'H', "Freeze", "Idle"},  {'E', 'H', "Die", "Idle"},
        {'^', 'P', "Fail1", "DieFire"}, {'*', 'P', "Fail1", "Freeze"}, {'E', 'P', "Fail1", "Lose"},
    };
    for (const auto& death : deaths) {
        SCOPED_TRACE(std::string({death.hazard, death.victim}));
        OpenLevel("SaveHostage", Drop(death.hazard, death.victim));
        Play("a");
        // The animations below make sense only for a lost level, so another outcome ends the test
        // here.
        ASSERT_EQ(player->AwaitOutcome(), Outcome::Lost);
        pilot->Wait(1.2f);
        EXPECT_EQ(HeroAnimation(), death.hero);
        EXPECT_EQ(HostageManager::instance->skeleton->AnimationName(), death.princess);
    }
}

TEST_F(HeroFateTest, AStoneOnHisHeadKillsHim) {
    OpenKeyed("SaveHostage", kPlainRoom);
    // The water is turned to stone before any time passes, so what comes down on him from two
    // units up is a stone.
    Instantiate("prefabs/level/water", {.position = HeroAt() + Vec2(0, 2)}).Require<Unit>().ChangeStone(false);
    pilot->Wait(1);
    EXPECT_EQ(HeroAnimation(), "Die");
}

TEST_F(HeroFateTest, HolyWaterProtectsWhoeverItFallsOn) {
    OpenLevel("SaveHostage", Drop('Y', 'P'));
    Play("a");
    HostageManager::instance->OnExplodedAt(nullptr);
    EXPECT_EQ(Game().gameState, EGameState::Playing);
    // The bottle fell to the princess, so the hero must not be marked as its taker.
    EXPECT_FALSE(Hero().IsTakeHolyWater);

    OpenLevel("SaveHostage", Drop('Y', 'H'));
    Play("a");
    Instantiate("prefabs/level/lava", {.position = HeroAt() + Vec2(0, 1.2f)});
    pilot->Wait(1);
    EXPECT_EQ(HeroAnimation(), "IdleSuper");
    EXPECT_FALSE(Hero().IsDead());
}

TEST_F(HeroFateTest, DeathInTheMiddleOfABlowIsFinal) {
    OpenKeyed("SaveHostage", kPlainRoom);
    Hero().OnAttackEnemy(nullptr);
    // Death follows the blow with no wait between them. The wait comes afterwards, so that a late
    // step of the blow would show if it replaced the death animation.
    Hero().OnDeath(EDieReason::Fire);
    pilot->Wait(1.5f);
    EXPECT_TRUE(Hero().IsDead());
    EXPECT_EQ(HeroAnimation(), "DieFire");
}

TEST_F(HeroFateTest, DeathWhileLootingStillLoses) {
    OpenKeyed("SaveHostage", kPlainRoom);
    Hero().OnWin(true, false);
    pilot->Wait(0.9f);
    Hero().OnDeath(EDieReason::Ice);
    pilot->Wait(3);
    EXPECT_EQ(Game().gameState, EGameState::Lose);
    EXPECT_EQ(HeroAnimation(), "Freeze");
    // The win had begun 0.9 seconds earlier, but the level count must not have moved on.
    EXPECT_EQ(Utils::CurrentLevel(), 0);
}

TEST_F(HeroFateTest, TheSavedPrincessThanksHimOrGivesAnEgg) {
    const struct {
        int egg;
        const char *hero, *princess;
    } endings[] = {{Data::kNoPet, "Win3", "Win2"}, {2, "WinEvent", "Egg33"}};
    for (const auto& ending : endings) {
        OpenKeyed("SaveHostage", kPlainRoom);
        // Set after the level is opened and before the pin is pulled, so that the ending uses this
        // value.
        Data::idEasterEgg = ending.egg;
        Play("a");
        ASSERT_EQ(player->AwaitOutcome(), Outcome::Won);
        // Both figures are told to die after the win. The endings checked below must outlast these
        // calls.
        HostageManager::instance->OnDie(true);
        Hero().OnPlayerDie(EDieReason::Normal);
        pilot->Wait(3);
        EXPECT_EQ(HeroAnimation(), ending.hero);
        EXPECT_EQ(HostageManager::instance->skeleton->AnimationName(), ending.princess);
    }
}

}  // namespace
}  // namespace vantry
