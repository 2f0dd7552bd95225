/*
 * Plays the story scene for a given world and checks what it shows, which scene follows and that
 * the world's cut scene is marked as seen. World 0 leads to MainMenu and world 5 straight to
 * MainGame.
 */
#include "engine/scene/scenes.h"
#include "level/intro/intro_goal_item_change.h"
#include "state/bridge/bridge_data.h"
#include "state/data/data.h"
#include "support/game_test.h"

namespace vantry {
namespace {

class IntroTest : public GameTest {
protected:
    IntroGoalItemChange& OpenStory(int world) {
        Open("Intro");
        Data::SetCurrentWorld(world);
        return pilot->Until("story").Require<IntroGoalItemChange>();
    }

    bool Reaches(const std::string& scene) {
        return pilot->WaitUntil([&] { return Scenes::ActiveName() == scene; });
    }
};

TEST_F(IntroTest, FirstStoryLeadsToTheMenuAndChecksForAnUpdateOnce) {
    OpenStory(0);
    int checks = 0;
    // A counter takes the place of the popup. It is read after both MainMenu and MainGame have
    // loaded, so a check repeated on the second change of scene would make it 2.
    BridgeData::Instance()->showUpdatePopupAction = [&] { ++checks; };
    EXPECT_FALSE(Data::GetStateCutScene(0));

    ASSERT_TRUE(Reaches("MainMenu"));
    EXPECT_TRUE(Data::GetStateCutScene(0));
    Scenes::Load("MainGame");
    ASSERT_TRUE(Reaches("MainGame"));
    EXPECT_EQ(checks, 1);
}

TEST_F(IntroTest, LaterStoryShowsItsWorldsTreasureAndLeadsToTheLevel) {
    const IntroGoalItemChange& goal = OpenStory(5);
    pilot->Step();
    // World 5 takes the treasure at index 5 but the pillar at index 1, so the two lists are not
    // indexed alike.
    EXPECT_TRUE(goal.goalItem->sprite == goal.goalItemSprites[5]);
    EXPECT_TRUE(goal.pillar->sprite == goal.pillarSprites[1]);

    ASSERT_TRUE(Reaches("MainGame"));
    EXPECT_TRUE(Data::GetStateCutScene(5));
    EXPECT_FALSE(Data::GetStateCutScene(0));
}

TEST_F(IntroTest, WorldWithoutATreasureShowsTheLastOneOnTheScenesPillar) {
    // With two sprites in the list, index 5 lies past its end and the last one, index 1, is
    // expected. No pillarSprites are given, which leaves the pillar's sprite as the scene has it:
    // empty.
    assets.Write("scenes/Intro.yaml", R"(
children:
  - name: story
    IntroGoalItemChange: {goalItem: ., pillar: pillar, goalItemSprites: ["ui/icons#gem", "ui/icons#crown"]}
    SpriteRenderer: {}
  - {name: pillar, SpriteRenderer: {}})");
    const IntroGoalItemChange& goal = OpenStory(5);
    pilot->Step();
    EXPECT_TRUE(goal.goalItem->sprite == goal.goalItemSprites.back());
    EXPECT_FALSE(goal.pillar->sprite);
}

}  // namespace
}  // namespace vantry
