/*
 * Puts two figures together in a small level and compares what becomes of them with tables of
 * expected fates. Check runs a stage function for every row: Meet sets them on one floor, Drop
 * lets one fall on the other, and Bomb sets off a blast beside the victim. The stages build the
 * map from the figures' symbols, hand out gifts while the pin or rope still holds, and then
 * release it. Fate and Outcome afterwards read the animations and the game state, so they belong
 * to the level that was opened last.
 */
#include <fmt/core.h>

#include "engine/skeleton/skeleton_view.h"
#include "level/actors/enemy_base.h"
#include "level/actors/hostage_manager.h"
#include "level/actors/player_manager.h"
#include "level/flow/game_manager.h"
#include "level/hazards/base_cannon.h"
#include "support/level_test.h"

namespace vantry {
namespace {

// What a figure has been given before the encounter begins.
enum class Gift { None, Sword, HolyWater };

/// A figure by its symbol and its name in the level.
struct Figure {
    // The symbol draws the figure in the map, and the name finds its object in the level. A pool
    // has an empty name.
    char symbol;
    std::string name;
    Gift gift = Gift::None;

    // Returns a changed copy, so the shared constants below stay without a gift.
    Figure With(Gift given) const { return {symbol, name, given}; }
};

const Figure kHero{'H', "hero"}, kPrincess{'P', "princess"}, kBrute{'E', "brute"}, kArcher{'A', "archer"},
    kMonster{'M', "monster"}, kIce{'I', "iceGolem"}, kLava{'L', "lavaGolem"}, kGhost{'G', "ghost"}, kWolf{'W', "wolf"};
const Figure kDragon{'D', "dragon"}, kArrows{'T', "arrowTrap"}, kSpring{'J', "springTrap"}, kSaw{'X', "saw"},
    kBoulder{'O', "boulder"}, kBlock{'Q', "fallingStone"}, kSword{'S', "sword"}, kMine{'N', "mine"},
    kChest{'C', "chest"};
// This copies kHero and so has to stand below it, as constants in one source file are initialised
// in the order of their definition.
const Figure kSwordsman = kHero.With(Gift::Sword);

Figure Holy(const Figure& figure) {
    return figure.With(Gift::HolyWater);
}

class WhoKillsWhom : public LevelTest {
protected:
    // The time a stage runs on after the pin is out, so that fates are read once the fight is
    // over.
    static constexpr float kSettleSeconds = 5;

    /// Where the hero waits when he is not one of those tested.
    static char Bystander(const Figure& a, const Figure& b) { return a.symbol == 'H' || b.symbol == 'H' ? '.' : 'H'; }

    // Gives the bottle straight to the figure's own handler, so no bottle has to be drawn in the
    // map. A symbol other than 'H', 'P' or 'D' is looked up as an EnemyBase, so a new kind of
    // figure that is not one needs a branch here.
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
        // Lets the gift take effect before the caller goes on to pull the pin.
        pilot->Wait(1);
    }

    /// Pulls the pin between two chambers, one above the other. A figure without a name is a pool that fills one.
    void Drop(const Figure& falling, const Figure& victim) {
        // A pool fills its whole chamber, while a named figure stands alone in it. For lava over
        // the hero, the upper chamber becomes three rows of `^^^` and the lower one holds a single
        // `H` among empty cells.
        const auto around = [](const Figure& figure) { return figure.name.empty() ? figure.symbol : '.'; };
        // Spaces part the rows of the map. Cell {4} is the side room for the hero, which stays
        // empty when he is one of the pair.
        OpenLevel("Kill", fmt::format("######### #...#{0}{0}{0}# #...#{0}{0}{0}# #...#{0}{1}{0}# #...#aaaa "
                                      "#...#{2}{2}{2}# #...#{2}{2}{2}# #.{4}.#{2}{3}{2}# #########",
                                      around(falling), falling.symbol, around(victim), victim.symbol,
                                      Bystander(falling, victim)));
        GiveHolyWater(falling);
        GiveHolyWater(victim);
        // The flag belongs to the hero, so it does not matter here whether he falls or is fallen
        // upon.
        if (falling.gift == Gift::Sword || victim.gift == Gift::Sword) PlayerManager::instance->IsTakeSword = true;
        Play("a, 0.1s");
        pilot->Wait(kSettleSeconds);
    }

    /// Pulls the pin between two figures on one floor.
    void Meet(const Figure& left, const Figure& right) {
        // A hero who is not tested waits in the closed room above. One who is tested has to be
        // passed as `left`, since only then is `a` made his key and he is turned toward the other
        // figure.
        OpenLevel("Kill",
                  fmt::format("############### #.............# #.............# #.{}...........# ############### "
                              "#......a......# #......a......# #.{}....a....{}.# #######a#######",
                              Bystander(left, right), left.symbol, right.symbol),
                  left.symbol == 'H' ? "keys: [a]\nthings: {hero: {face: right}}" : "");
        GiveHolyWater(left);
        GiveHolyWater(right);
        Play("a, 0.1s");
        // Only the left figure is asked about a sword, in keeping with the hero's place on that
        // side.
        if (left.gift == Gift::Sword) {
            // He would not set off with it, and these two do not come to him.
            PlayerManager& hero = *PlayerManager::instance;
            // Against these two the sword is held back until he is on his way. Against the others
            // he has it as soon as the pin is out.
            if (right.symbol == 'M' || right.symbol == 'G') pilot->WaitUntil([&] { return hero.beginMove; });
            hero.IsTakeSword = true;
        }
        pilot->Wait(kSettleSeconds);
    }

    /// Cuts the rope of a bomb, which lands across a wall from the figure.
    void Bomb(const Figure& /*bomb*/, const Figure& victim) {
        // The victim is passed as both figures, so the hero appears in the upper room unless he is
        // the victim. The doubled braces become single ones: for the hero the settings read
        // `things: {hero: {shift: [0.9, 0]}}`, which brings him close to the wall that the bomb
        // lands behind.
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
        // The name must exist in the level, as the result of Find is used at once. Inactive
        // children are searched too, so a figure that has been switched off can still show how it
        // ended.
        const auto* view = player->Level().Find(figure.name)->GetComponentInChildren<SkeletonView>(Inactive::Include);
        // A figure with no skeleton gives an empty name and so counts as living.
        const std::string shown = view ? view->AnimationName() : "";
        if (shown == "DieFire") return 'f';
        if (shown == "Freeze" || shown == "DieIce") return 'i';
        return shown == "Die" || shown == "Lose" ? 'x' : '-';
    }

    /// How the level stands: 'W' won, 'L' lost, '.' neither. A figure may look alive in a level that is lost.
    char Outcome() const {
        // Defeat is ruled out first, because IsDecided alone does not say which way the level
        // went.
        if (GameManager::instance->gameState == EGameState::Lose) return 'L';
        return player->IsDecided() ? 'W' : '.';
    }

    /// The fates of two figures, then the level's outcome.
    struct Encounter {
        // The order is that of the stage's parameters: left and right, falling and victim, or bomb
        // and victim.
        Figure first, second;
        // For example, "x-L" says that the first falls, the second lives and the level is lost.
        std::string fates;
    };

    // The stage is a pointer to a member, so three kinds of encounter share one loop and must keep
    // the same signature. Every row opens its own level, and a mismatch does not stop the rows
    // after it.
    void Check(const std::vector<Encounter>& table, void (WhoKillsWhom::*stage)(const Figure&, const Figure&)) {
        for (const auto& [first, second, fates] : table) {
            (this->*stage)(first, second);
            EXPECT_EQ((std::string{Fate(first), Fate(second), Outcome()}), fates)
                << first.name << " with " << EnumName(first.gift) << ", " << second.name << " with "
                << EnumName(second.gift);
        }
    }
    void CheckMeetings(const std::vector<Encounter>& table) { Check(table, &WhoKillsWhom::Meet); }
    void CheckDrops(const std::vector<Encounter>& table) { Check(table, &WhoKillsWhom::Drop); }
    void CheckBlasts(const std::vector<Encounter>& table) { Check(table, &WhoKillsWhom::Bomb); }
};

TEST_F(WhoKillsWhom, Liquids) {
    // Under water, lava, ice water and gas: the figure's fate in each, then the level's outcome in each.
    const std::pair<Figure, std::string> table[] = {
        {kHero, "-fix .LLL"},        {kSwordsman, "-fix .LLL"},  {kPrincess, "-fix .LLL"},
        {kBrute, "-fix .WWW"},       {kArcher, "-fix .WWW"},     {kMonster, "-fix .WWW"},
        {kIce, "-f-x .W.W"},         {kLava, "--ix ..WW"},       {kGhost, "-fix .WWW"},
        {kWolf, "-fix .WWW"},        {Holy(kHero), "---- ...."}, {Holy(kPrincess), "---- ...."},
        {Holy(kBrute), "---- ...."}, {kDragon, "--i- ..W."},     {Holy(kDragon), "---- ...."},
    };
    for (const auto& [figure, expected] : table) {
        std::string fates, outcomes;
        // The order of these symbols sets the order of the characters in the table. The lava
        // golem's "--ix ..WW" means that it outlives water and lava, freezes in ice water and
        // falls to gas, and that the last two win the level.
        for (const char liquid : std::string("~^*")) {
            Drop({liquid, ""}, figure);
            fates += Fate(figure);
            outcomes += Outcome();
        }
        // Gas rises.
        Drop(figure, {'%', ""});
        // The gas was passed as the victim, so it filled the lower chamber and the figure stood
        // above it. The fate read is still the figure's own.
        fates += Fate(figure);
        outcomes += Outcome();
        EXPECT_EQ(fmt::format("{} {}", fates, outcomes), expected) << figure.name << " with " << EnumName(figure.gift);
    }
}

TEST_F(WhoKillsWhom, TheHeroMeetsEachEnemy) {
    // The columns are the hero without a gift, with a sword and with holy water. The sword does
    // not save him from the archer or the ghost. In the last row a holy archer and the hero leave
    // each other alone, while the sword fells even a holy brute.
    CheckMeetings({
        {kHero, kBrute, "x-L"},        {kSwordsman, kBrute, "-xW"},       {Holy(kHero), kBrute, "-xW"},
        {kHero, kArcher, "x-L"},       {kSwordsman, kArcher, "x-L"},      {Holy(kHero), kArcher, "-xW"},
        {kHero, kMonster, "x-L"},      {kSwordsman, kMonster, "-xW"},     {Holy(kHero), kMonster, "-xW"},
        {kHero, kIce, "x-L"},          {kSwordsman, kIce, "-xW"},         {Holy(kHero), kIce, "-xW"},
        {kHero, kLava, "x-L"},         {kSwordsman, kLava, "-xW"},        {Holy(kHero), kLava, "-xW"},
        {kHero, kGhost, "x-L"},        {kSwordsman, kGhost, "x-L"},       {Holy(kHero), kGhost, "-xW"},
        {kHero, kWolf, "x-L"},         {kSwordsman, kWolf, "-xW"},        {Holy(kHero), kWolf, "-xW"},
        {kHero, Holy(kArcher), "--."}, {kSwordsman, Holy(kBrute), "-xW"},
    });
}

TEST_F(WhoKillsWhom, ThePrincessMeetsEachEnemy) {
    // Holy water lets her fell the brute and the wolf, but with the archer it merely keeps both
    // alive, where the holy hero would have won.
    CheckMeetings({
        {kPrincess, kBrute, "x-L"},
        {Holy(kPrincess), kBrute, "-xW"},
        {kPrincess, kArcher, "x-L"},
        {Holy(kPrincess), kArcher, "--."},
        {kPrincess, kIce, "x-L"},
        {kPrincess, kLava, "x-L"},
        {kPrincess, kWolf, "x-L"},
        {Holy(kPrincess), kWolf, "-xW"},
    });
    // She is dropped on the monster and the ghost because they do not come to a figure across the
    // floor.
    CheckDrops({
        {kPrincess, kMonster, "x-L"},
        {Holy(kPrincess), kMonster, "-xW"},
        {kPrincess, kGhost, "x-L"},
        {Holy(kPrincess), kGhost, "-xW"},
    });
}

TEST_F(WhoKillsWhom, EnemiesMeetOneAnother) {
    // A level with an enemy left stays undecided, hence the dots. The wolf loses to each enemy it
    // meets here unless it has holy water.
    CheckMeetings({
        {kBrute, kWolf, "-x."},
        {kWolf, kIce, "x-."},
        {kArcher, kWolf, "-x."},
        {kBrute, Holy(kWolf), "--."},
        {kBrute, kArcher, "--."},
        {kIce, kLava, "--."},
        {kArcher, Holy(kWolf), "--."},
    });
    // The monster and the ghost destroy each other, which leaves no enemy and wins the level. In
    // the other rows at least one survives.
    CheckDrops({
        {kBrute, kGhost, "x-."},
        {kWolf, kGhost, "x-."},
        {kBrute, kMonster, "x-."},
        {Holy(kBrute), kGhost, "--."},
        {kMonster, kGhost, "xxW"},
    });
}

TEST_F(WhoKillsWhom, DragonsAndArrowTrapsShoot) {
    // A dragon counts as an enemy and an arrow trap does not. A brute shot by the dragon leaves
    // the level undecided, "x-.", but one shot by the trap wins it, "x-W".
    CheckMeetings({
        {kHero, kDragon, "x-L"},
        {kSwordsman, kDragon, "x-L"},
        {Holy(kHero), kDragon, "-xW"},
        {kPrincess, kDragon, "x-L"},
        {Holy(kPrincess), kDragon, "--."},
        {kBrute, kDragon, "x-."},
        {kWolf, kDragon, "x-."},
        {Holy(kBrute), kDragon, "--."},
        {kHero, kArrows, "x-L"},
        {kSwordsman, kArrows, "x-L"},
        {Holy(kHero), kArrows, "--."},
        {kPrincess, kArrows, "x-L"},
        {Holy(kPrincess), kArrows, "--."},
        {kBrute, kArrows, "x-W"},
        {kWolf, kArrows, "x-W"},
        {Holy(kBrute), kArrows, "--."},
    });
}

TEST_F(WhoKillsWhom, FiguresFallOnTraps) {
    // The spring fells whoever has no holy water, and a fallen enemy wins the level. The saw
    // spares the brute though it kills the hero and the princess.
    CheckDrops({
        {kHero, kSpring, "x-L"},
        {Holy(kHero), kSpring, "--."},
        {kPrincess, kSpring, "x-L"},
        {Holy(kPrincess), kSpring, "--."},
        {kBrute, kSpring, "x-W"},
        {kWolf, kSpring, "x-W"},
        {Holy(kBrute), kSpring, "--."},
        {kHero, kSaw, "x-L"},
        {Holy(kHero), kSaw, "--."},
        {kPrincess, kSaw, "x-L"},
        {Holy(kPrincess), kSaw, "--."},
        {kBrute, kSaw, "--."},
    });
}

TEST_F(WhoKillsWhom, WeightsFall) {
    // Protection depends on the weight. A boulder spares the holy hero and the holy brute but
    // kills the holy dragon, and it leaves the princess unhurt even without a gift. A falling
    // sword kills her and the holy brute, yet not the dragon.
    CheckDrops({
        {kBoulder, kHero, "-xL"},
        {kBoulder, Holy(kHero), "--."},
        {kBoulder, kPrincess, "--."},
        {kBoulder, kBrute, "-xW"},
        {kBoulder, Holy(kBrute), "--."},
        {kBoulder, Holy(kDragon), "-xW"},
        {kBlock, kHero, "-xL"},
        {kBlock, kWolf, "-xW"},
        {kBlock, kDragon, "-xW"},
        {kChest, kDragon, "-xW"},
        {kMine, kBrute, "--."},
        {kMine, kDragon, "--."},
        {kSword, kHero, "-xL"},
        {kSword, kPrincess, "-xL"},
        {kSword, Holy(kBrute), "-xW"},
        {kSword, kDragon, "--."},
    });
}

TEST_F(WhoKillsWhom, ABombGoesOffNearby) {
    // Bomb does not use this figure, but Check needs it to fill the first place and looks it up by
    // name afterwards. Its fate is '-' in every row.
    const Figure bomb{'B', "bomb"};
    CheckBlasts({
        {bomb, kHero, "-xL"},
        {bomb, Holy(kHero), "--."},
        {bomb, kPrincess, "-xL"},
        {bomb, Holy(kPrincess), "--."},
        {bomb, kBrute, "-xW"},
        {bomb, kGhost, "-xW"},
        {bomb, Holy(kBrute), "--."},
        {bomb, Holy(kDragon), "-xW"},
    });
}

}  // namespace
}  // namespace vantry
