#pragma once

#include "level/actors/enemy_base.h"

namespace vantry {

/// A zone that kills whoever enters it, friend or foe, a moment later.
class GhostAttack final : public Component {
public:
    /// The zone's owner, who is seen to attack.
    Ref<EnemyBase> enemyBase;

    void Describe(Fields& fields) override { fields("enemyBase", enemyBase); }

    /// Forgets the pending return to idle. A victim already touched still dies.
    void CancleAfterAttack() { idleAfterAttack_.Dispose(); }

private:
    void OnTriggerEnter(Collider& other) override;

    void Attack(const Entity& victim, Action kill);

    Subscription idleAfterAttack_;
};

/// Hangs in the air where it was put, and kills by touch.
class EnemyGhost final : public EnemyBase {
public:
    Ref<GhostAttack> ghostAttack;

    void Describe(Fields& fields) override;
    void OnDie(EDieReason dieReason) override;

private:
    void FixedUpdate() override {}
};

}  // namespace vantry
