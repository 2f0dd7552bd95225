/*
 * Checks that the skeleton helpers and the hero catalogue agree with the art. Skins are put on a
 * `SkeletonView` built from YAML text, and the sprites in its slots show what was really applied.
 * The last test drives a `SpineHandle` through pausing, restarting and listening, using the number
 * of animation events as its clock.
 */
#include <set>

#include "state/catalogue/hero_data.h"
#include "state/skeleton/skeleton_extension.h"
#include "state/skeleton/spine_handle.h"
#include "support/engine_test.h"

namespace vantry {
namespace {

using SkeletonUtilitiesTest = EngineTest;

SkeletonView& View(SceneObject& object) {
    return object.Require<SkeletonView>();
}

// Counts the events that reach the handle. The count adds up over a whole test and isn't reset
// between animations.
class Listener final : public SpineHandle {
public:
    int events = 0;

private:
    void HandleEvent(const std::string&) override { ++events; }
};

TEST_F(SkeletonUtilitiesTest, AnUnknownSkinLeavesTheOldOneOnAndAnUnknownAnimationHasNoLength) {
    SkeletonView& hero = View(Build("SkeletonView: {skeleton: hero}"));
    SkeletonExtension::ChangeSkin(hero, "Main3/Main");
    // The throw must come before anything is changed, so the head on the next line is still the
    // one from Main3.
    EXPECT_THROW(SkeletonExtension::ChangeSkin(hero, "Main99/Main"), InvalidArgumentError);
    EXPECT_EQ(hero.SlotSprite("head").Name(), "characters/heroes/pirate#head");
    EXPECT_EQ(SkeletonExtension::DurationAnimation(hero, "Juggle"), 0);
}

TEST_F(SkeletonUtilitiesTest, EverySkinOfTheCatalogueHasArtOfItsOwn) {
    SkeletonView& hero = View(Build("SkeletonView: {skeleton: hero}"));
    SkeletonView& companion = View(Build("SkeletonView: {skeleton: companion}"));
    SkeletonView& princess = View(Build("SkeletonView: {skeleton: princess}"));
    // Shared by heroes and princesses, so a head used twice is caught even across the two groups.
    std::set<std::string> heads;
    for (int i = 0; i < HeroData::Length(); ++i) {
        const auto [plain, armed] = HeroData::SkinHeroByIndex(i);
        SkeletonExtension::ChangeSkin(hero, plain);
        EXPECT_TRUE(heads.insert(hero.SlotSprite("head").Name()).second) << plain;
        // The first skin of each pair is unarmed. Putting it on after the previous hero's armed
        // skin also shows that the old weapon is taken off.
        EXPECT_FALSE(hero.SlotSprite("weapon")) << plain;
        SkeletonExtension::ChangeSkin(hero, armed);
        EXPECT_TRUE(hero.SlotSprite("weapon")) << armed;
        if (const auto [hasPet, pet] = HeroData::HeroHasPetByIndex(i); hasPet) {
            // Needs no expectation of its own, since an unknown skin throws.
            SkeletonExtension::ChangeSkin(companion, pet);
        }
    }
    for (int i = 0; i < HeroData::LengthPrincess(); ++i) {
        SkeletonExtension::ChangeSkin(princess, HeroData::SkinPrincessByIndex(i));
        EXPECT_TRUE(heads.insert(princess.SlotSprite("head").Name()).second) << i;
    }
}

TEST_F(SkeletonUtilitiesTest, AHandlePausesResumesRestartsAndListens) {
    SceneObject& object = Build("SkeletonView: {skeleton: hero}");
    Listener& handle = object.AddComponent<Listener>();
    handle.skeleton = View(object);
    handle.RegisterEvent();

    handle.PlayAnimationWithName("Attack", false, 2, false);
    handle.Pause();
    // The second pause must not take the halted speed for the one to restore; `Resume` has to
    // bring back 2.
    handle.Pause();
    RunFor(1);
    EXPECT_EQ(handle.events, 0);
    handle.Resume();
    EXPECT_EQ(handle.Skeleton().timeScale, 2);

    // The counts are running totals. Attack is already under way, so the first row lets it finish
    // and fire its one event, the second does not start it again, and the third does, because
    // `forceInit` is set.
    for (const auto& [forceInit, events] : {std::pair{false, 1}, {false, 1}, {true, 2}}) {
        handle.PlayAnimationWithName("Attack", false, 1, forceInit);
        RunFor(1);
        EXPECT_EQ(handle.events, events);
    }

    handle.UnRegisterEvent();
    // Attack plays again, but the handle no longer listens, so the total stays at 2.
    handle.PlayAnimationWithName("Attack", true, 1, false);
    RunFor(1);
    EXPECT_EQ(handle.events, 2);
}

}  // namespace
}  // namespace vantry
