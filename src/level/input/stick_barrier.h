#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace vantry {

class Body;

/// A pin. Once started it moves by itself: out of the view, or, if it is free, to its end position and next time back.
class StickBarrier final : public Component {
public:
    enum class MOVETYPE { RIGHT, LEFT, UP, DOWN, FREE };

    static constexpr float speedAdd = 2;

    /// The hero waits until it is gone.
    bool key = false;
    MOVETYPE _moveType = MOVETYPE::RIGHT;
    Ref<Body> _rig2D;
    /// The speed of a pulled pin, before `speedAdd`; the rate at which a gliding one closes on its goal.
    float moveSpeed = 2;
    /// A free pin's two positions are in the world, not in its parent.
    bool isMove2Pos = false;
    Vec2 vEndPos{0};
    Vec2 vStartPos{0};
    bool beginMove = false;
    /// It is going back, or, parked at its end, will when started.
    bool moveBack = false;

    /// Does nothing to a pin that is moving.
    void StartMove();
    /// Stops a moving pin and sends it back, as when it runs into another.
    void Rebound();

    void MoveStickBarrie();
    void MoveStick(Vec2 endPos);
    void MoveStick2Pos(Vec2 endPos);

    // For authoring a free pin: both record its local position, and the second then puts it back at the start.
    void SaveStartPos();
    void SaveEndPos();

    void Describe(Fields& fields) override;
    void Validate() override;

private:
    void Start() override;
    void FixedUpdate() override;

    void Glide();
    void LeaveKeyPins();

    Ref<Renderer> renderer_;
    ViewExit viewExit_;
};

/// The trigger at a pin's leading end, which turns the pin back when it meets another.
class HeadStick final : public Component {
public:
    Ref<StickBarrier> stickBarrier;
    /// Ignore every contact.
    bool continueDetect = false;

    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vantry
