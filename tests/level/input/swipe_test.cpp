/*
 * Feeds single pointer events to a running level and checks which of them pull a pin or move the
 * slicer. Begin finds the level's first pin and its place on the screen, and Post hands over one
 * event and steps the game, so that it is handled before the next.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "level/flow/level_root.h"
#include "level/input/finger_slicer.h"
#include "level/input/stick_barrier.h"
#include "support/attempt_test.h"

namespace vantry {
namespace {

class Swiping : public AttemptTest {
protected:
    Swiping() { Begin(); }

    void Begin() {
        OpenLevel(1);
        pin = AwaitLevel().mapLevel->lstAllStick.at(0);
        onPin = Camera::Main()->WorldToScreen(pin->Object().Position());
    }

    void Post(PointerAction action, Vec2 position) {
        Service<Input>().Post(PointerInput{action, position});
        pilot->Step();
    }

    static constexpr Vec2 kAside{150, 0};
    Ref<StickBarrier> pin;
    Vec2 onPin{};
};

TEST_F(Swiping, AcrossAPinInOneFramePullsIt) {
    Post(PointerAction::Down, onPin - kAside);
    EXPECT_FALSE(pin->beginMove);
    // Neither event falls on the pin: the finger jumps from 150 to its left to 150 to its right,
    // so the path between two events has to count.
    Post(PointerAction::Move, onPin + kAside);
    EXPECT_TRUE(pin->beginMove);
}

TEST_F(Swiping, AReleaseWhileBlockedEndsTheHold) {
    Post(PointerAction::Down, onPin - kAside);
    Game().gameState = EGameState::Begin;
    Post(PointerAction::Move, onPin);
    // The release comes while the game is not in Playing. Were it lost, the move below would count
    // as a held finger crossing the pin.
    Post(PointerAction::Up, onPin);
    Game().gameState = EGameState::Playing;
    Post(PointerAction::Move, onPin + kAside);
    EXPECT_FALSE(pin->beginMove);
}

TEST_F(Swiping, OnAVideoLeavesTheLevelAlone) {
    StartOnceBefore();
    // The pin and its screen position came from the level that the constructor opened, so both are
    // read again for this one.
    Begin();
    pilot->Wait(1);
    pilot->Tap("btnSkip");
    pilot->Until("btnCloseVideo");
    pilot->Tap(onPin);
    EXPECT_FALSE(pin->beginMove);
}

TEST_F(Swiping, TheSlicerFollowsTheFinger) {
    Post(PointerAction::Down, onPin - kAside);
    Post(PointerAction::Move, onPin);
    const FingerSlicer& slicer = *Game().Root->slicer;
    EXPECT_TRUE(slicer.isSlicing);
    EXPECT_EQ(slicer.Object().Position(), Camera::Main()->ScreenToWorld(onPin));
    Post(PointerAction::Up, onPin);
    EXPECT_FALSE(slicer.isSlicing);
}

}  // namespace
}  // namespace vantry
