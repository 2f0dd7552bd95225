#include "levels/removal.h"

#include "support/engine_test.h"

namespace vantry {
namespace {

class Removals : public EngineTest {
protected:
    /// Every removal from this level, by what it takes out.
    std::map<std::string, Removal> RemovalsFrom(const std::string& text) {
        WriteAsset("levels/Level1.yaml", text);
        std::map<std::string, Removal> removals;
        for (Removal& removal : RemovalsOf(Assets::Document("levels/Level1"), LevelPlan::Load("Level1"))) {
            removals.emplace(removal.name, std::move(removal));
        }
        return removals;
    }

    /// The level that a removal leaves, read as the game reads it.
    LevelPlan Left(const Removal& removal) {
        WriteAsset("levels/Level2.yaml", removal.text);
        return LevelPlan::Load("Level2");
    }

    static std::map<std::string, Side> Faces(const LevelPlan& plan) {
        std::map<std::string, Side> faces;
        for (const ThingPlan& thing : plan.things) faces[thing.name] = thing.face;
        return faces;
    }
};

constexpr const char* kLevel = R"(idea: x
quest: Kill
map: |
  #.1...2.....#
  #.1..~2~~~..#
  #.B..#W###..#
  #..........@#
  #H.E.E.E.&..#
  #aaaaaaaaaaa#
things: {brute: {face: right}, brute2: {face: left}, brute3: {face: right}}
keep: {brute3: a target of the quest}
like: {Level9: the wolf hangs here}
solution: [1, 4s, a, 2, 3s]
mistake: [a, 1]
keys: [a]
)";

// The things that can decide a level go, one at a time; the hero, his goals and turning points stay.
TEST_F(Removals, TakeOutEachThingAndPoolThatCanDecideALevel) {
    std::set<std::string> names;
    for (const auto& [name, removal] : RemovalsFrom(kLevel)) names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{"water", "bomb", "wolf", "brute", "brute2", "brute3", "portal"}));
}

// What is left keeps its options: the brute that follows one taken out is renamed, and faces as it did.
TEST_F(Removals, LeaveTheRestAsItWas) {
    const auto removals = RemovalsFrom(kLevel);
    const LevelPlan whole = LevelPlan::Load("Level1");
    const std::tuple<std::string, std::map<std::string, Side>> cases[] = {
        {"brute", {{"brute", Side::left}, {"brute2", Side::right}}},
        {"brute2", {{"brute", Side::right}, {"brute2", Side::right}}},
        {"brute3", {{"brute", Side::right}, {"brute2", Side::left}}},
    };
    for (const auto& [name, brutes] : cases) {
        const LevelPlan left = Left(removals.at(name));
        std::map<std::string, Side> faces = Faces(left);
        std::erase_if(faces, [](const auto& entry) { return !entry.first.starts_with("brute"); });
        EXPECT_EQ(faces, brutes) << name;
        EXPECT_EQ(left.things.size(), whole.things.size() - 1) << name;
        EXPECT_EQ(left.Targets(), whole.Targets()) << name;
        EXPECT_EQ(left.grid.At({3, 4}), name == "brute" ? '.' : 'E') << name;
    }
}

// A hanging thing takes its rope, and the rope's moves and their pauses, along; a portal takes its exit.
TEST_F(Removals, TakeAlongWhatCannotStayWithout) {
    const auto removals = RemovalsFrom(kLevel);
    const LevelPlan withoutBomb = Left(removals.at("bomb"));
    EXPECT_EQ(removals.at("bomb").ropes, "1");
    EXPECT_EQ(withoutBomb.Targets(), "a2");
    ASSERT_EQ(withoutBomb.solution.size(), 2u);
    EXPECT_EQ(withoutBomb.solution[0].target, 'a');
    EXPECT_EQ(withoutBomb.solution[1].pause, 3);
    EXPECT_EQ(withoutBomb.mistake.size(), 1u);

    const LevelPlan withoutWolf = Left(removals.at("wolf"));
    EXPECT_EQ(withoutWolf.Targets(), "a1");
    EXPECT_EQ(withoutWolf.grid.At({6, 2}), '.');

    const LevelPlan withoutPortals = Left(removals.at("portal"));
    EXPECT_FALSE(Faces(withoutPortals).contains("portal") || Faces(withoutPortals).contains("portalExit"));

    const LevelPlan dry = Left(removals.at("water"));
    EXPECT_FALSE(std::ranges::any_of(dry.pools, [](const PoolPlan& pool) { return pool.name == "water"; }));
    EXPECT_EQ(dry.grid.At({5, 1}), '.');
    EXPECT_EQ(dry.grid.At({7, 1}), '.');
}

}  // namespace
}  // namespace vantry
