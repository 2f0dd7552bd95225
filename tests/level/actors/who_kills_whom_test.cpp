#include <fmt/core.h>

#include "engine/skeleton/skeleton_view.h"
#include "level/actors/enemy_base.h"
#include "level/actors/hostage_manager.h"
#include "level/actors/player_manager.h"
#include "level/hazards/base_cannon.h"
#include "support/level_test.h"

namespace vantry {
namespace {

enum class Gift { None, Sword, HolyWater };

/// A figure by its symbol and its name in the level.
struct Figure {
    char symbol;
    std::string name;
    Gift gift = Gift::None;

    Figure With(Gift given) const { return {symbol, name, given}; }
};

const Figure kHero{'H', "hero"}, kPrincess{'P', "princess"}, kBrute{'E', "brute"}, kArcher{'A', "archer"},
    kMonster{'M', "monster"}, kIce{'I', "iceGolem"}, kLava{'L', "lavaGolem"}, kGhost{'G', "ghost"}, kWolf{'W', "wolf"};
const Figure kDragon{'D', "dragon"}, kArrows{'T', "arrowTrap"}, kSpring{'J', "springTrap"}, kSaw{'X', "saw"},
    kBoulder{'O', "boulder"}, kBlock{'Q', "fallingStone"}, kSword{'S', "sword"}, kMine{'N', "mine"},
    kChest{'C', "chest"};
const Figure kSwordsman = kHero.With(Gift::Sword);

Figure Holy(const Figure& figure) {
    return figure.With(Gift::HolyWater);
}

class WhoKillsWhom : public LevelTest {
protected:
    static constexpr float kSettleSeconds = 5;

    /// Where the hero waits when he is not one of those tested.
    static char Bystander(const Figure& a, const Figure& b) { return a.symbol == 'H' || b.symbol == 'H' ? '.' : 'H'; }

    void GiveHolyWater(const Figure& figure) {
        if (figure.gift != Gift::HolyWater) return;
        SceneObject& bottle = SceneObject::Create("bottle");
        if (figure.symbol == 'H') {
            PlayerManager::instance->OnTakeHolyWater(bottle);
        } else if (figure.symbol == 'P') {
            HostageManager::instance->OnTakeHolyWater(bottle);
        } else if (figure.symbol == 'D') {
            Find<BaseCannon>(figure.name).OnTakeHolyWater(bottle);
        } else {
            Find<EnemyBase>(figure.name).OnTakeHolyWater(bottle);
        }
        pilot->Wait(1);
    }

    /// Pulls the pin between two chambers, one above the other. A figure without a name is a pool that fills one.
    void Drop(const Figure& falling, const Figure& victim) {
        const auto around = [](const Figure& figure) { return figure.name.empty() ? figure.symbol : '.'; };
        OpenLevel("Kill", fmt::format("######### #...#{0}{0}{0}# #...#{0}{0}{0}# #...#{0}{1}{0}# #...#aaaa "
                                      "#...#{2}{2}{2}# #...#{2}{2}{2}# #.{4}.#{2}{3}{2}# #########",
                                      around(falling), falling.symbol, around(victim), victim.symbol,
                                      Bystander(falling, victim)));
        GiveHolyWater(falling);
        GiveHolyWater(victim);
        if (falling.gift == Gift::Sword || victim.gift == Gift::Sword) PlayerManager::instance->IsTakeSword = true;
        Play("a, 0.1s");
        pilot->Wait(kSettleSeconds);
    }

    /// Pulls the pin between two figures on one floor.
    void Meet(const Figure& left, const Figure& right) {
        OpenLevel("Kill",
                  fmt::format("############### #.............# #.............# #.{}...........# ############### "
                              "#......a......# #......a......# #.{}....a....{}.# #######a#######",
                              Bystander(left, right), left.symbol, right.symbol),
                  left.symbol == 'H' ? "keys: [a]\nthings: {hero: {face: right}}" : "");
        GiveHolyWater(left);
        GiveHolyWater(right);
        Play("a, 0.1s");
        if (left.gift == Gift::Sword) {
            // He would not set off with it, and these two do not come to him.
            PlayerManager& hero = *PlayerManager::instance;
            if (right.symbol == 'M' || right.symbol == 'G') pilot->WaitUntil([&] { return hero.beginMove; });
            hero.IsTakeSword = true;
        }
        pilot->Wait(kSettleSeconds);
    }

    /// Cuts the rope of a bomb, which lands across a wall from the figure.
    void Bomb(const Figure& /*bomb*/, const Figure& victim) {
        OpenLevel("Kill",
                  fmt::format("########### #...#.1.#.# #...#.1.#.# #.{}.#.B.#.# #####...### #...#...### #...#...### "
                              "#.{}.#...### ###########",
                              Bystander(victim, victim), victim.symbol),
                  fmt::format("things: {{{}: {{shift: [0.9, 0]}}}}", victim.name));
        GiveHolyWater(victim);
        Play("1");
    }

    /// What the player sees become of a figure: '-' lives, 'x' falls, 'f' burns, 'i' freezes.
    char Fate(const Figure& figure) const {
        const auto* view = player->Level().Find(figure.name)->GetComponentInChildren<SkeletonView>(Inactive::Include);
        const std::string shown = view ? view->AnimationName() : "";
        if (shown == "DieFire") return 'f';
        if (shown == "Freeze" || shown == "DieIce") return 'i';
        return shown == "Die" || shown == "Lose" ? 'x' : '-';
    }

    struct Encounter {
        Figure first, second;
        std::string fates;
    };

    void Check(const std::vector<Encounter>& table, void (WhoKillsWhom::*stage)(const Figure&, const Figure&)) {
        for (const auto& [first, second, fates] : table) {
            (this->*stage)(first, second);
            EXPECT_EQ((std::string{Fate(first), Fate(second)}), fates)
                << first.name << " with " << EnumName(first.gift) << ", " << second.name << " with "
                << EnumName(second.gift);
        }
    }
    void CheckMeetings(const std::vector<Encounter>& table) { Check(table, &WhoKillsWhom::Meet); }
    void CheckDrops(const std::vector<Encounter>& table) { Check(table, &WhoKillsWhom::Drop); }
    void CheckBlasts(const std::vector<Encounter>& table) { Check(table, &WhoKillsWhom::Bomb); }
};

TEST_F(WhoKillsWhom, Liquids) {
    // Under water, lava, ice water and gas.
    const std::pair<Figure, std::string> table[] = {
        {kHero, "-fix"},        {kSwordsman, "-fix"}, {kPrincess, "-fix"},     {kBrute, "-fix"},
        {kArcher, "-fix"},      {kMonster, "-fix"},   {kIce, "-f-x"},          {kLava, "--ix"},
        {kGhost, "-fix"},       {kWolf, "-fix"},      {Holy(kHero), "----"},   {Holy(kPrincess), "----"},
        {Holy(kBrute), "----"}, {kDragon, "--i-"},    {Holy(kDragon), "----"},
    };
    for (const auto& [figure, expected] : table) {
        std::string fates;
        for (const char liquid : std::string("~^*")) {
            Drop({liquid, ""}, figure);
            fates += Fate(figure);
        }
        // Gas rises.
        Drop(figure, {'%', ""});
        fates += Fate(figure);
        EXPECT_EQ(fates, expected) << figure.name << " with " << EnumName(figure.gift);
    }
}

TEST_F(WhoKillsWhom, TheHeroMeetsEachEnemy) {
    CheckMeetings({
        {kHero, kBrute, "x-"},        {kSwordsman, kBrute, "-x"},       {Holy(kHero), kBrute, "-x"},
        {kHero, kArcher, "x-"},       {kSwordsman, kArcher, "x-"},      {Holy(kHero), kArcher, "-x"},
        {kHero, kMonster, "x-"},      {kSwordsman, kMonster, "-x"},     {Holy(kHero), kMonster, "-x"},
        {kHero, kIce, "x-"},          {kSwordsman, kIce, "-x"},         {Holy(kHero), kIce, "-x"},
        {kHero, kLava, "x-"},         {kSwordsman, kLava, "-x"},        {Holy(kHero), kLava, "-x"},
        {kHero, kGhost, "x-"},        {kSwordsman, kGhost, "x-"},       {Holy(kHero), kGhost, "-x"},
        {kHero, kWolf, "x-"},         {kSwordsman, kWolf, "-x"},        {Holy(kHero), kWolf, "-x"},
        {kHero, Holy(kArcher), "x-"}, {kSwordsman, Holy(kBrute), "-x"},
    });
}

TEST_F(WhoKillsWhom, ThePrincessMeetsEachEnemy) {
    CheckMeetings({
        {kPrincess, kBrute, "x-"},
        {Holy(kPrincess), kBrute, "-x"},
        {kPrincess, kArcher, "x-"},
        {Holy(kPrincess), kArcher, "--"},
        {kPrincess, kIce, "x-"},
        {kPrincess, kLava, "x-"},
        {kPrincess, kWolf, "x-"},
        {Holy(kPrincess), kWolf, "-x"},
    });
    CheckDrops({
        {kPrincess, kMonster, "x-"},
        {Holy(kPrincess), kMonster, "-x"},
        {kPrincess, kGhost, "x-"},
        {Holy(kPrincess), kGhost, "-x"},
    });
}

TEST_F(WhoKillsWhom, EnemiesMeetOneAnother) {
    CheckMeetings({
        {kBrute, kWolf, "-x"},
        {kWolf, kIce, "x-"},
        {kArcher, kWolf, "-x"},
        {kBrute, Holy(kWolf), "--"},
        {kBrute, kArcher, "--"},
        {kIce, kLava, "--"},
        {kArcher, Holy(kWolf), "--"},
    });
    CheckDrops({
        {kBrute, kGhost, "x-"},
        {kWolf, kGhost, "x-"},
        {kBrute, kMonster, "x-"},
        {Holy(kBrute), kGhost, "--"},
        {kMonster, kGhost, "xx"},
    });
}

TEST_F(WhoKillsWhom, DragonsAndArrowTrapsShoot) {
    CheckMeetings({
        {kHero, kDragon, "x-"},
        {kSwordsman, kDragon, "x-"},
        {Holy(kHero), kDragon, "-x"},
        {kPrincess, kDragon, "x-"},
        {Holy(kPrincess), kDragon, "--"},
        {kBrute, kDragon, "x-"},
        {kWolf, kDragon, "x-"},
        {Holy(kBrute), kDragon, "--"},
        {kHero, kArrows, "x-"},
        {kSwordsman, kArrows, "x-"},
        {Holy(kHero), kArrows, "--"},
        {kPrincess, kArrows, "x-"},
        {Holy(kPrincess), kArrows, "--"},
        {kBrute, kArrows, "x-"},
        {kWolf, kArrows, "x-"},
        {Holy(kBrute), kArrows, "--"},
    });
}

TEST_F(WhoKillsWhom, FiguresFallOnTraps) {
    CheckDrops({
        {kHero, kSpring, "x-"},
        {Holy(kHero), kSpring, "--"},
        {kPrincess, kSpring, "x-"},
        {Holy(kPrincess), kSpring, "--"},
        {kBrute, kSpring, "x-"},
        {kWolf, kSpring, "x-"},
        {Holy(kBrute), kSpring, "--"},
        {kHero, kSaw, "x-"},
        {Holy(kHero), kSaw, "--"},
        {kPrincess, kSaw, "x-"},
        {Holy(kPrincess), kSaw, "--"},
        {kBrute, kSaw, "--"},
    });
}

TEST_F(WhoKillsWhom, WeightsFall) {
    CheckDrops({
        {kBoulder, kHero, "-x"},
        {kBoulder, Holy(kHero), "--"},
        {kBoulder, kPrincess, "--"},
        {kBoulder, kBrute, "-x"},
        {kBoulder, Holy(kBrute), "--"},
        {kBoulder, Holy(kDragon), "-x"},
        {kBlock, kHero, "-x"},
        {kBlock, kWolf, "-x"},
        {kBlock, kDragon, "-x"},
        {kChest, kDragon, "-x"},
        {kMine, kBrute, "--"},
        {kMine, kDragon, "--"},
        {kSword, kHero, "-x"},
        {kSword, kPrincess, "-x"},
        {kSword, Holy(kBrute), "-x"},
        {kSword, kDragon, "--"},
    });
}

TEST_F(WhoKillsWhom, ABombGoesOffNearby) {
    const Figure bomb{'B', "bomb"};
    CheckBlasts({
        {bomb, kHero, "-x"},
        {bomb, Holy(kHero), "--"},
        {bomb, kPrincess, "-x"},
        {bomb, Holy(kPrincess), "--"},
        {bomb, kBrute, "-x"},
        {bomb, kGhost, "-x"},
        {bomb, Holy(kBrute), "--"},
        {bomb, Holy(kDragon), "-x"},
    });
}

}  // namespace
}  // namespace vantry
