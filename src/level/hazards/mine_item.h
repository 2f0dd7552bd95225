#pragma once

#include "level/hazards/bomb_item.h"

namespace vantry {

class MineHandControl;

/// A bomb that, when armed for a lever, nothing else sets off.
class MineItem final : public BombItem {
public:
    /// The `leverID` that it answers to.
    int controlID = 0;

    void Describe(Fields& fields) override {
        BombItem::Describe(fields);
        fields("controlID", controlID);
    }

    void CheckCollision(Collider& other) override {
        if (!IsLeverActivated()) BombItem::CheckCollision(other);
    }

    /// Explodes, if there is a lever.
    void RemoteActivate(const MineHandControl* lever) {
        if (lever) DoExplode();
    }
};

}  // namespace vantry
