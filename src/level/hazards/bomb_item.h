#pragma once

#include "engine/scene/layers.h"
#include "level/hazards/items.h"

namespace vantry {

/// A bomb that explodes at its first collision with anything but a rope. The blast passes through walls.
class BombItem : public BaseItem {
public:
    float radius = 4;
    /// The blast spreads from the middle of this.
    Ref<Collider> collider2d;
    LayerMask explodeMask;
    /// The explosion, made for a radius of 1. It is a child of the bomb until it is needed.
    Ref<SceneObject> effect;
    bool isLeverActivated = false;

    void Describe(Fields& fields) override;

    /// Whether it waits for a lever.
    bool IsLeverActivated() const { return isLeverActivated; }
    Vec2 ExplosionCenter() const;

    /// Decides what a collision with `other` does.
    virtual void CheckCollision(Collider& other);
    /// Tells each receiver within the radius, once, and destroys the bomb.
    virtual void DoExplode();

private:
    void OnCollisionEnter(const Collision& collision) override;

    bool exploded_ = false;
};

/// Whether `object` is a weight that kills what it lands on: a stone, a chest or a room item, but no armed mine.
bool IsCrushingWeight(const SceneObject& object);

}  // namespace vantry
