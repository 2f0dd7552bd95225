/*
 * Runs the menu's small effects in a live game and checks where each one ends: a zoom, a filling
 * image, handlers called by name as an animation would, and a screenshot. Each test opens the menu
 * first and lets time pass through the pilot.
 */
#include <filesystem>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "level/flow/game_manager.h"
#include "meta/effects/event_popup_done.h"
#include "meta/effects/image_display.h"
#include "meta/effects/screenshot.h"
#include "meta/effects/zoomer.h"
#include "meta/menu/menu_fixture.h"

namespace vantry {
namespace {

using MenuEffectsTest = MenuFixture;

TEST_F(MenuEffectsTest, AnInterruptedZoomStillEndsAtTheFirstScale) {
    OpenMenu();
    SceneObject& object = SceneObject::Create("zoomed");
    object.SetLocalScale(Vec2(2));
    object.AddComponent<Zoomer>();
    pilot->Wait(0.1f);
    EXPECT_LT(object.LocalScale().x, 1.5f);
    // Switching the object off and on restarts the zoom midway. It must still aim for the scale of
    // 2 that it first saw; taking the current scale as its goal would leave the object small.
    object.SetActive(false);
    object.SetActive(true);
    pilot->Wait(0.4f);
    EXPECT_EQ(object.LocalScale(), Vec2(2));
}

TEST_F(MenuEffectsTest, AnImageFillsEvenlyAndItsChildFollowsAtTheEnd) {
    OpenMenu();
    auto& image = SceneObject::Create("picture").AddComponent<Image>();
    auto& child = SceneObject::Create("child", &image.Object()).AddComponent<Image>();
    auto& display = image.Object().AddComponent<ImageDisplay>();
    display.Initialize();
    display.Play();
    pilot->Wait(1);
    // Half full after one second means two seconds for the whole. The child stays at 0 until then
    // and is full at 2.1.
    EXPECT_NEAR(image.fillAmount, 0.5f, 0.02f);
    EXPECT_EQ(child.fillAmount, 0);
    pilot->Wait(1.1f);
    EXPECT_EQ(child.fillAmount, 1);
}

TEST_F(MenuEffectsTest, AnimationEventsStartALevelAndCountCoins) {
    OpenMenu();
    // The cover is used again after the scene has changed, so it hangs under the popup hub, which
    // outlives the menu's room.
    SceneObject& cover = SceneObject::Create("cover", &Hub().Object());
    cover.AddComponent<EventPopupDone>();
    CallHandler(cover, "EventLoadScene");
    pilot->Wait(0.1f);
    EXPECT_FALSE(IsActive("Room1"));

    GameManager& game = *GameManager::instance;
    // Set back to Begin so that the change to Playing can be seen to come from the handler.
    game.gameState = EGameState::Begin;
    CallHandler(cover, "EventCoinFly");
    CallHandler(cover, "EventDisableLoading");
    EXPECT_EQ(game.txtCoinWin->text, "40");
    EXPECT_EQ(game.gameState, EGameState::Playing);
    EXPECT_FALSE(cover.ActiveSelf());
}

TEST_F(MenuEffectsTest, TheSpaceKeySavesTheScreenAtTwiceItsSize) {
    options.environment.screenSize = {90, 160};
    OpenMenu();
    const Bitmap enlarged = pilot->Eyes().Capture(2);
    EXPECT_EQ(enlarged.width, 180);
    // An opaque black last pixel would mean that the scene was drawn at its old size into a corner
    // of the larger picture.
    EXPECT_NE(enlarged.pixels.back(), 0xFF000000) << "the picture does not reach its corner";
    EXPECT_EQ(Screen::Size(), Vec2(90, 160));

    SceneObject::Create("shots").AddComponent<Screenshot>();
    Service<Input>().PostKey(Key::Space);
    pilot->Wait(0.1f);
    int shots = 0;
    for (const auto& file : std::filesystem::directory_iterator(dataDir.Path())) {
        shots += file.path().filename().string().starts_with("shot_");
    }
    EXPECT_EQ(shots, 1);
}

}  // namespace
}  // namespace vantry
