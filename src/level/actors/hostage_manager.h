#pragma once

#include "level/actors/chars_base.h"

namespace vantry {

class EnemyBase;
class ParticleEffect;

/// The princess. Reaching her wins the level; with holy water nothing harms her and she strikes back.
class HostageManager final : public CharsBase {
public:
    /// The hostage of the running level.
    static inline Ref<HostageManager> instance;

    /// The hearts shown when she is reached.
    Ref<ParticleEffect> pheart;
    std::string untieAnimationName;
    /// The animation event that lands her blow.
    std::string eventAttack;

    void Describe(Fields& fields) override;

    void OnDie(bool effect) override;
    /// Turns on an enemy that attacks her while she has holy water.
    void OnAttackEnemy(EnemyBase* enemy);
    void OnTakeHolyWater(SceneObject& holyWater);

    /// Has her untied, once.
    void PlayWin();
    void PlayDie(EDieReason reason);
    void PlayAttackAnimation();
    void PlayIdleAnimation(bool isLoop);
    void OnIdleState();
    void PlaySuperManApear();
    /// Dresses her as the player has chosen.
    void ChangeSkin();

private:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    void Face(const SceneObject& other);
    void MeetHero();
    void TouchHazard(SceneObject& hazard);
    /// Returns whether anybody could still die.
    bool Succumb(EDieReason reason);
    void LandBlow();
    void IdleAfter(float seconds);
    Routine Untie();
    Routine GiveThanks();
    Routine GiveEgg();

    Ref<EnemyBase> foe_;
    bool win_ = false;
};

}  // namespace vantry
