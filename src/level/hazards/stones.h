#pragma once

#include "engine/physics/collider.h"
#include "level/hazards/base_cannon.h"
#include "level/hazards/items.h"

namespace vantry {

/// A heavy stone, which breaks the cannons that it hits. Figures die of it by their own head zones.
class BigStoneItem final : public BaseItem, public IFallingStone {
private:
    void OnCollisionEnter(const Collision& collision) override { SmashCannonUnder(collision.object); }
};

/// Something that an animation or a button can take away.
class Block final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Handler("Hide", [this] { Hide(); });
    }

    void Hide() { Object().SetActive(false); }
};

}  // namespace vantry
