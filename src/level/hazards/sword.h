#pragma once

#include "engine/physics/queries.h"
#include "engine/scene/component.h"

namespace vantry {

class Body;
class ParticleEffect;

/// A sword for the hero to take. Until it has landed it kills what it touches.
class Sword final : public Component {
public:
    /// How far below the world's origin the sword's parent must be, for the ground probe to start at the sword.
    static constexpr float kProbeDrop = 2.35f;

    /// What it rests on.
    LayerMask lmMapObject;
    Ref<Body> rig2d;
    Ref<ParticleEffect> swordParticle;

    void Describe(Fields& fields) override;

    /// Probes for the ground.
    void HitDownMapObject();
    /// Whether the last probe found no ground.
    bool IsCanKilling() const { return !hitDown_; }

private:
    void Start() override;
    void FixedUpdate() override { HitDownMapObject(); }
    void OnTriggerEnter(Collider& other) override;

    CastHit hitDown_;
};

/// The zone of a weapon in the living hero's hand. An enemy that enters it dies.
class CharacterWeaponAttack final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vantry
