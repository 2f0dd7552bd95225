/*
 * Links an enemy's parts to the rest of it: the skeleton event named by eventAttack is passed on
 * through actionAttack, and deadly contacts at the feet or the head become OnDie calls. Holy water
 * stops such contacts from counting.
 */
#include "level/actors/enemy_zones.h"

#include "engine/skeleton/skeleton_view.h"
#include "level/actors/enemy_base.h"
#include "level/hazards/bomb_item.h"
#include "state/data/utils.h"

namespace vantry {

void EnemyHandleEvent::Start() {
    auto* skeleton = GetComponent<SkeletonView>();
    if (!skeleton) return;
    listening_ = skeleton->onEvent.Add(*this, [this](const std::string& event) {
        if (event == eventAttack) actionAttack();
    });
}

void GroundEnemy::Describe(Fields& fields) {
    fields("enemyBase", enemyBase);
    fields("dieByFire", dieByFire);
    fields("dieByIce", dieByIce);
}

void GroundEnemy::OnTriggerEnter(Collider& other) {
    if (enemyBase->IsTakeHolyWater) return;
    // A flag set to false makes the feet immune to that liquid. Repeated contacts change nothing,
    // since OnDie ignores the dead.
    if (dieByFire && other.Object().HasTag(Utils::kTagLava)) enemyBase->OnDie(EDieReason::Fire);
    if (dieByIce && other.Object().HasTag(Utils::kTagIce)) enemyBase->OnDie(EDieReason::Ice);
}

void HeadEnemy::Describe(Fields& fields) {
    fields("enemyBase", enemyBase);
}

void HeadEnemy::OnTriggerEnter(Collider& other) {
    if (enemyBase->IsTakeHolyWater) return;
    if (IsCrushingWeight(other.Object()) || other.Object().HasTag(Utils::kTagSword))
        enemyBase->OnDie(EDieReason::Normal);
}

}  // namespace vantry
