/*
 * Checks how posted pointer, finger and key events become the state that a frame sees. Some tests
 * post to `Input` directly, and one feeds SDL events through `DeviceInput` to cover the change to
 * screen coordinates. Events are queued until frames run, so the tests advance frames before they
 * look.
 */
#include "engine/input/input.h"

#include <SDL2/SDL_events.h>

#include "engine/core/screen.h"
#include "engine/input/device_input.h"
#include "support/fingers.h"

namespace vantry {
namespace {

using testing::ElementsAre;

class InputTest : public FingerTest {
protected:
    Input& input = Service<Input>();
};

// All four events arrive before the first frame, yet the press and the release each get a frame of
// their own. The two moves share the frame between them, so the position goes from 10 straight to
// 30.
TEST_F(InputTest, ASwipeFasterThanAFrameIsSeenFromItsStartToItsEnd) {
    input.Post(PointerInput{PointerAction::Down, {10, 0}});
    input.Post(PointerInput{PointerAction::Move, {20, 0}});
    input.Post(PointerInput{PointerAction::Move, {30, 0}});
    input.Post(PointerInput{PointerAction::Up, {30, 0}});

    const auto nextFrame = [&] {
        RunFrames(1);
        return std::tuple(input.PointerDown(), input.PointerHeld(), input.PointerUp(), input.PointerPosition().x);
    };
    EXPECT_EQ(nextFrame(), std::tuple(true, true, false, 10));
    EXPECT_EQ(nextFrame(), std::tuple(false, true, false, 30));
    EXPECT_EQ(nextFrame(), std::tuple(false, false, true, 30));
    EXPECT_EQ(nextFrame(), std::tuple(false, false, false, 30));
}

TEST_F(InputTest, ASecondFingerIsReportedButIsNotThePointer) {
    std::vector<int> lifted;
    input.onFingerUp.Add([&](const Finger& finger) { lifted.push_back(finger.id); });
    Press({10, 10}, 1);
    Press({50, 50}, 2);
    // The first finger is still down, so the second press does not count as a new press of the
    // pointer, and its moves leave the pointer at 10.
    EXPECT_FALSE(input.PointerDown());
    Move({60, 60}, 2);
    EXPECT_EQ(input.FindFinger(2)->position, Vec2(60));
    Lift({60, 60}, 2);
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), Vec2(10));
    EXPECT_THAT(lifted, ElementsAre(2));
}

TEST_F(InputTest, ARepeatingKeyGoesDownOnce) {
    Deliver(KeyInput{Key::Space});
    EXPECT_TRUE(input.KeyDown(Key::Space));
    // No release came in between, so this is a repeat: the key stays held but does not go down
    // again.
    Deliver(KeyInput{Key::Space});
    EXPECT_FALSE(input.KeyDown(Key::Space));
    EXPECT_TRUE(input.KeyHeld(Key::Space));
}

TEST_F(InputTest, DevicesReportScreenPixelsAndLosingTheFocusCancelsTheirPresses) {
    DeviceInput device;
    std::vector<Finger> ended;
    input.onFingerUp.Add([&](const Finger& finger) { ended.push_back(finger); });

    device.Handle(
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_SIZE_CHANGED, .data1 = 400, .data2 = 800}});
    // The right button must not become a finger; if it did, three would end below instead of two.
    device.Handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 1, .y = 1}});
    device.Handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 200}});
    device.Handle({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5f, .y = 0.75f}});
    device.Handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // Several frames are needed because presses and releases are spread over frames.
    RunFrames(4);

    ASSERT_EQ(ended.size(), 2u);
    // SDL counts y from the top and the game from the bottom, so 200 in a window 800 high becomes
    // 600. The touch is given in fractions of the window: 0.5 of 400 is 200, and 0.75 from the top
    // leaves 200.
    EXPECT_EQ(ended[0].position, Vec2(100, 600));
    EXPECT_EQ(ended[1].position, Vec2(200, 200));
    EXPECT_TRUE(ended[0].cancelled && ended[1].cancelled);
    EXPECT_FALSE(input.PointerHeld());
}

}  // namespace
}  // namespace vantry
