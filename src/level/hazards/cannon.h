#pragma once

#include <string>

#include "level/hazards/base_cannon.h"
#include "level/hazards/items.h"

namespace vantry {

class SkeletonView;

/// The dragon of the levels: bombs and falling weights break it, and holy water changes its looks.
class Cannon final : public BaseCannon, public IDieByFallingStone, public IExplodeReceiver {
public:
    void OnExplodedAt(BombItem* /*bomb*/) override { Smash(); }
    void OnTakeHolyWater(SceneObject& holyWater) override;

    void PlayIdleAnimation() override { Play(IsTakeHolyWater ? idleHolyWater : idleName, true); }
    void PlayAttackAnimation() override { Play(IsTakeHolyWater ? attackHolyWater : attackName, false); }
    void PlayApear() { Play(eatHolyWater, false); }

private:
    void Start() override;
};

/// On a cannon's skeleton: turns the events of its attack into calls.
class CannonAttackHandler final : public Component {
public:
    std::string onBullet = "OnBullet";
    std::string endAttack = "EndAttack";
    Action onBulletAction;
    Action endAttackAction;

    void Describe(Fields& fields) override {
        fields("onBullet", onBullet);
        fields("endAttack", endAttack);
    }

    /// The skeleton on this object, or null.
    SkeletonView* View() const;

private:
    void Start() override;

    ScopedSubscription listening_;
};

/// The zone on a dragon's head. A weight that enters it breaks the cannon.
class HeadDragon final : public Component {
public:
    Ref<BaseCannon> enemyBase;

    void Describe(Fields& fields) override { fields("enemyBase", enemyBase); }

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vantry
