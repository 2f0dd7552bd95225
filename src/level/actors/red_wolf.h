#pragma once

#include <optional>

#include "level/actors/enemy_base.h"

namespace vantry {

/// Marks meat, which lures wolves.
class WolfMeat final : public Component {};

/// Hunts the hero, the hostage and meat. Once it has meat it cares for nothing else.
class RedWolf final : public EnemyBase {
public:
    std::string eatAnimationName;
    LayerMask layerMaskMeat;

    void Describe(Fields& fields) override;
    void OnDie(EDieReason dieReason) override;

    bool IsEating() const { return eating_; }

private:
    void Start() override;
    void FixedUpdate() override;
    void InitSoundAttack() override;
    void OnMoveToTarget() override;
    void OnPrepareAttack() override;

    /// Looks left and, only if nothing is there, right; with neither, ends a chase that the right probe began.
    void LookAround();
    /// Whether what a probe has met is prey that it may approach now, or nullopt if it is no prey.
    std::optional<bool> Chance(const SceneObject& seen) const;
    /// Sets `target` to a prey that a probe has met, and goes for it if it may.
    void Chase(SceneObject& prey, bool allowed);

    bool eating_ = false;
    /// The left probe has shown it prey.
    bool flagMove_ = false;
};

}  // namespace vantry
