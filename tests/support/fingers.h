#pragma once

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace vantry {

/// An engine test that can work the screen as a finger does. Each gesture runs the frames that deliver it.
class FingerTest : public EngineTest {
protected:
    void Press(Vec2 position, int finger = 0) { Deliver(PointerInput{PointerAction::Down, position, finger}); }
    void Move(Vec2 position, int finger = 0) { Deliver(PointerInput{PointerAction::Move, position, finger}); }
    void Lift(Vec2 position, int finger = 0) { Deliver(PointerInput{PointerAction::Up, position, finger}); }
    void Tap(Vec2 position);
    /// Taps the control on, above or below `object`. The test fails if no finger could work it.
    void Tap(const SceneObject& object);
    /// Presses, moves in equal steps of a frame each, and lifts.
    void Swipe(Vec2 from, Vec2 to, int frames = 10);
    void Deliver(InputEvent event);
};

}  // namespace vantry
