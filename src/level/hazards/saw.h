#pragma once

#include "engine/scene/component.h"

namespace vantry {

/// A spinning blade. Kills the hero and the hostage; enemies pass unharmed.
class Saw final : public Component {
public:
    /// In tens of degrees a second, counter-clockwise.
    float RotationSpeed = 30;

    void Describe(Fields& fields) override { fields("RotationSpeed", RotationSpeed); }

private:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vantry
