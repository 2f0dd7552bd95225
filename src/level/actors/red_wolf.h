#pragma once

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
    void FixedUpdate() override;
    void InitSoundAttack() override;
    bool IsPrey(const SceneObject& seen) const override;
    void OnPrepareAttack() override;

    bool eating_ = false;
};

}  // namespace vantry
