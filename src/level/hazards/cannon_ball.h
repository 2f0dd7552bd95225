#pragma once

#include "level/flow/level_object.h"

namespace vantry {

class Body;

/// A fireball. It kills the first figure that it touches, and bursts on anything else.
class CannonBall final : public LevelObject {
public:
    Ref<Body> rigidbody2D;
    Ref<SceneObject> explodeEffect;

    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;

    void Burst();

    bool burst_ = false;
};

}  // namespace vantry
