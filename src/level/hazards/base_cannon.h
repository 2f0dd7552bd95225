#pragma once

#include <string>

#include "engine/scene/layers.h"
#include "level/flow/level_object.h"

namespace vantry {

class Body;
class CannonAttackHandler;
class CannonBall;
class HeadDragon;

/// A dragon that stays where it is and spits fireballs at the nearest figure ahead of it.
class BaseCannon : public LevelObject {
public:
    /// Shown when an enemy cannon breaks.
    Ref<SceneObject> stunEffect;
    float shootSpeed = 0;
    float cooldownTime = 0.75f;
    /// The zone that it watches, on every layer.
    Ref<Collider> searchCollider;
    Ref<Collider> mainCollider;
    Ref<CannonBall> cannonPrefab;
    /// Where fireballs appear.
    Ref<SceneObject> shootLocate;
    /// It counts for the Kill quest.
    bool isEnemy = false;
    Ref<Body> rig;
    Ref<HeadDragon> headDragon;
    Ref<CannonAttackHandler> handler;
    std::string idleName, deathName, deathIceName, attackName;
    std::string eatHolyWater, idleHolyWater, attackHolyWater;

    bool IsTakeHolyWater = false;
    /// It is broken, for good.
    bool IsDisable = false;
    /// Seconds until it may shoot again.
    float ShootCooldown = 0;

    void Describe(Fields& fields) override;

    /// Attacks if the nearest thing in its zone is a target.
    void SearchShoot();
    /// Attacks if the collider belongs to a living figure without holy water.
    void Search(Collider& collider);
    /// Spits a fireball, unless it is cooling down.
    void TryShoot();

    void DoBreak();
    /// Plays the death animation and breaks, unless it is broken already.
    void Smash();
    /// Drinks the bottle, after which ice water does not harm it.
    virtual void OnTakeHolyWater(SceneObject& holyWater);

    virtual void PlayIdleAnimation();
    virtual void PlayAttackAnimation();
    void PlayDeathAnimation();
    void PlayDeathIceAnimation();

protected:
    void Start() override;
    /// Plays an animation, unless it is the current one.
    void Play(const std::string& animation, bool loop);

private:
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    void FallAsEnemy();
};

/// Smashes the cannon that `struck` belongs to, if a falling weight breaks it.
void SmashCannonUnder(const SceneObject& struck);

}  // namespace vantry
