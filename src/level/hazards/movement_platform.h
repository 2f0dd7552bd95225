#pragma once

#include "level/flow/level_object.h"
#include "level/hazards/items.h"

namespace vantry {

class Body;

/// A floor that travels between two points, and pauses at each.
class MovementPlatform final : public LevelObject, public IExplodeReceiver, public IBombTrigger {
public:
    Ref<Body> rig;
    /// Units a second.
    float moveSpeed = 0;
    /// The two ends. The platform's parent must be at the world's origin.
    Vec2 vPosStart{0}, vPosEnd{0};
    /// The last direction of travel.
    Vec2 dir{0};
    /// It has been to `vPosEnd`, and is on its way back.
    bool isMoveToEndPos = false;
    /// The pause at an end, in seconds.
    float waitTime = 2.5f;

    void Describe(Fields& fields) override;

    void OnExplodedAt(BombItem* /*bomb*/) override {}
    bool IsBombTriggering() const override { return true; }

    /// One physics step's travel.
    void Moving();
    /// Pauses, then sets `isMoveToEndPos`.
    Routine IeWaitToMove(bool back);

private:
    void FixedUpdate() override { Moving(); }
};

}  // namespace vantry
