/*
 * Checks the world map: which worlds are open, what happens when a room fails to load, the cut
 * scene that unlocks a world, and a row of level buttons. Progress is written to the preferences,
 * and the chooser is then opened through the menu and fetched from the popup hub.
 */
#include <algorithm>

#include "meta/effects/dissolve.h"
#include "meta/map/chapter_handle.h"
#include "meta/map/plane_travel.h"
#include "meta/menu/menu_fixture.h"
#include "meta/popups/popup_choose_level.h"

namespace vantry {
namespace {

class WorldMapTest : public MenuFixture {
protected:
    static PopupChooseLevel& ShowChooser() {
        Menu().ShowChoseLevel();
        return *GamePopup::Copy<PopupChooseLevel>(Hub().popupChooseLevelHandler);
    }
};

TEST_F(WorldMapTest, AWorldOpensEveryFortyLevels) {
    OpenMenu();
    // Open worlds are level / 40 + 1, held at 12: 39 gives 1, 40 gives 2, 439 gives 11, and 900
    // would give 23 but stays at 12.
    for (const auto& [level, open] : {std::pair{39, 1}, {40, 2}, {439, 11}, {440, 12}, {900, 12}, {0, 1}}) {
        Utils::SetCurrentLevel(level);
        const PopupChooseLevel& chooser = ShowChooser();
        EXPECT_EQ(std::ranges::count_if(chooser.btns, [](auto& button) { return button->interactable; }), open);
        EXPECT_EQ(std::ssize(Scenes::FindAllActive("locked")), kWorldCount - open) << "at level " << level;
        Hub().Hide();
    }
}

TEST_F(WorldMapTest, ARoomThatCannotBeLoadedLeavesTheOldOneAndAUsableMenu) {
    // Written before the menu opens, so the broken room is in place when the second world is
    // tapped.
    assets.Write("rooms/Room2.yaml", "NoSuchComponent: {}");
    OpenMenu([] { Utils::SetCurrentLevel(40); });
    const LogCapture log;
    pilot->Tap("btnLevel");
    pilot->Tap("world2");
    // Tapping the button once more shows that the menu still takes input after the failed load.
    pilot->Tap("btnLevel");
    EXPECT_TRUE(IsActive("Room1"));
    EXPECT_TRUE(log.Contains("NoSuchComponent"));
}

TEST_F(WorldMapTest, TheCutSceneDissolvesTheCoverAndFliesThePlaneNoseFirst) {
    OpenMenu();
    for (int world = 1; world < kWorldCount; ++world) {
        SCOPED_TRACE(world);
        Data::SetCurrentWorld(world);
        PopupChooseLevel& chooser = ShowChooser();
        bool done = false;
        chooser.ActiveCutScene(true, [&] { done = true; });
        pilot->Wait(0.5f);
        // Halfway after half a second, so the cover takes about one second to dissolve. The plane
        // must not appear before that.
        EXPECT_NEAR(chooser.lockeds[world]->Require<Dissolve>().Progress(), 0.5f, 0.05f);
        EXPECT_FALSE(IsActive("planeTravel") || IsActive("btnBack"));

        const SceneObject& plane = pilot->Until("planeTravel");
        const SceneObject& goal = chooser.btns[world]->Object();
        // Lets the plane get under way; the direction to the goal is measured while there is still
        // distance left to normalise.
        pilot->Wait(0.3f);
        const Vec2 nose = glm::normalize(plane.ToWorld({1, 0}) - plane.Position());
        // The plane's nose is its local x axis, and 0.99 allows about 8 degrees of error. The next
        // check keeps its local y axis pointing up, also on flights to the left.
        EXPECT_GT(glm::dot(nose, glm::normalize(goal.Position() - plane.Position())), 0.99f);
        EXPECT_GT(plane.ToWorld({0, 1}).y, plane.Position().y) << "upside down";

        ASSERT_TRUE(pilot->WaitUntil([&] { return done; }));
        EXPECT_EQ(plane.LocalPosition(), goal.LocalPosition());
        EXPECT_FALSE(IsActive("PopupChooseLevel"));
    }
}

TEST_F(WorldMapTest, AChapterRowMarksTheLevelsAndStartsOne) {
    OpenMenu([] {
        Utils::SetMaxLevel(7);
        Utils::SetCurrentLevel(7);
    });
    auto& row = Instantiate("prefabs/menu/chapter_row", {.parent = &ShowChooser().Object()}).Require<ChapterHandle>();
    row.Initialize();
    EXPECT_EQ(TextOf("second/label"), "6");
    EXPECT_TRUE(IsActive("first/pass") && IsActive("second/current") && IsActive("third/lock"));
    EXPECT_FALSE(IsActive("first/current") || IsActive("second/lock") || row.buttons[2]->interactable);

    pilot->Tap("second");
    // The button labelled 6 stores level 5: labels count from 1, stored levels from 0.
    EXPECT_EQ(Utils::CurrentLevel(), 5);
    EXPECT_FALSE(IsActive("PopupChooseLevel"));
    EXPECT_TRUE(IsActive("menu/fade"));
}

}  // namespace
}  // namespace vantry
