#pragma once

#include "engine/scene/component.h"

namespace vantry {

/// A pet in the interface that walks the way its target faces, and backs off for a moment before it turns round.
class PetFollowerDance final : public Component {
public:
    Ref<SceneObject> target;
    /// The seconds that a turn takes.
    float idleTime = 0;

    void Describe(Fields& fields) override;
    void Update() override;

    /// Starts a turn.
    void ChangeDirection() { turning_ = true; }

private:
    void Walk(float speed);

    bool turning_ = false;
    float turnTime_ = 0;
};

}  // namespace vantry
