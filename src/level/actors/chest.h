#pragma once

#include <string>

#include "engine/scene/component.h"
#include "level/hazards/items.h"

namespace vantry {

class Body;
class GemHandles;
class ParticleEffect;
class SkeletonView;

/// A treasure chest. Opening it wins the level, and lava that reaches it first loses it.
class Chest final : public Component {
public:
    /// A chest that falls into place does not become the quest target.
    bool fallingChest = false;
    /// Lava has touched it.
    bool hasDetect = false;
    Ref<SkeletonView> saChest;
    std::string animOpen, animFire;
    Ref<Body> rig2d;
    /// The gems inside.
    Ref<GemHandles> spawnGem;
    Ref<ParticleEffect> chestParticle, fireParticle;

    void Describe(Fields& fields) override;

    /// Plays an animation on a view, unless it is the current one.
    static void PlayAnim(SkeletonView& view, const std::string& animation, bool loop);

private:
    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    void Burn(const SceneObject& lava);
    void Open();
};

/// Makes a chest count as an item for whatever it falls on.
class ChestItem final : public BaseItem {};

}  // namespace vantry
