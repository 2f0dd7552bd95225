/*
 * Adds enemy registration and the change by holy water to the base cannon, and turns skeleton
 * events and weights on the head into its calls.
 */
#include "level/hazards/cannon.h"

#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton_view.h"
#include "level/flow/map_level_manager.h"
#include "level/hazards/bomb_item.h"
#include "state/skeleton/skeleton_extension.h"

namespace vantry {

void Cannon::Start() {
    // Connects the handler's events; without it the cannon would neither shoot nor return to idle.
    BaseCannon::Start();
    if (isEnemy && MapLevelManager::Instance) MapLevelManager::Instance->allCannonEnemies.emplace_back(this);
}

void Cannon::OnTakeHolyWater(SceneObject& holyWater) {
    BaseCannon::OnTakeHolyWater(holyWater);
    // A broken dragon must not look as if it had come back to life.
    if (IsDisable) return;
    PlayApear();
    After(*this, SkeletonExtension::DurationAnimation(*handler->View(), eatHolyWater), [this] {
        // It may have broken while drinking, and idle would then replace the death animation.
        if (!IsDisable) PlayIdleAnimation();
    });
}

SkeletonView* CannonAttackHandler::View() const {
    return GetComponent<SkeletonView>();
}

void CannonAttackHandler::Start() {
    if (!View()) return;
    listening_ = View()->onEvent.Add([this](const std::string& event) {
        // The actions are read at each event, so the cannon's `Start` may set them before or after
        // this one.
        if (event == onBullet && onBulletAction) onBulletAction();
        if (event == endAttack && endAttackAction) endAttackAction();
    });
}

void HeadDragon::OnTriggerEnter(Collider& other) {
    if (IsCrushingWeight(other.Object())) enemyBase->Smash();
}

}  // namespace vantry
