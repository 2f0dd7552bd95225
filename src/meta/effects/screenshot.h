#pragma once

#include "engine/scene/component.h"

namespace vantry {

/// Saves the screen at twice its size into the data folder when the space key is pressed. No shipped scene has one.
class Screenshot final : public Component {
public:
    /// Set, it takes one shot as the key does.
    bool TakeAShot = false;

    void Describe(Fields& fields) override { fields("TakeAShot", TakeAShot); }
    void Update() override;
};

}  // namespace vantry
