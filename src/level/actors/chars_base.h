#pragma once

#include <string>

#include "engine/scene/component.h"
#include "level/actors/unit_state.h"
#include "level/hazards/items.h"

namespace vantry {

class SkeletonView;

/// A figure whom the hero must keep from harm: her death loses the level.
class CharsBase : public Component, public IExplodeReceiver {
public:
    Ref<SkeletonView> skeleton;
    /// Shown on most deaths.
    Ref<SceneObject> skull;
    std::string idleAnimationName, winAnimationName, win2AnimationName;
    std::string loseAnimationName, freezyAnimationName, fireAnimationName;
    std::string idleWonderWomanAnimationName, attackWonderWomanAnimationName, apearWonderWomanAnimationName;

    EUnitState state = EUnitState::Playing;
    bool IsTakeHolyWater = false;

    void Describe(Fields& fields) override;

    bool IsDead() const { return state == EUnitState::Die; }

    void OnExplodedAt(BombItem* /*bomb*/) override { OnDie(true); }
    /// Her death by a blow, a trap or a blast.
    virtual void OnDie(bool effect);

    /// Starts an animation, even the current one.
    void PlayAnim(const std::string& nameAnim, bool isLoop);

protected:
    /// Falls, and takes the hero and the level with her.
    void LoseLevel();
};

}  // namespace vantry
