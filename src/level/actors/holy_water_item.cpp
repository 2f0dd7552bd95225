/*
 * Hands a bottle to whoever touches it: HolyWaterItem looks for the hero, a living enemy or a
 * cannon, while the hostage takes it through her own HolyWaterHostage. Both ways show the same
 * splash.
 */
#include "level/actors/holy_water_item.h"

#include <utility>

#include "engine/physics/body.h"
#include "level/actors/enemy_base.h"
#include "level/actors/hostage_manager.h"
#include "level/actors/level_rules.h"
#include "level/actors/player_manager.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_root.h"
#include "level/hazards/base_cannon.h"
#include "state/data/utils.h"
#include "state/sound/sound_manager.h"

namespace vantry {

void HolyWaterItem::Describe(Fields& fields) {
    fields("rig2d", rig2d);
    fields("effectUsed", effectUsed);
}

void HolyWaterItem::OnTriggerEnter(Collider& other) {
    if (PlayerManager::instance->IsDead() || !Offer(other)) return;
    ShowUsedEffect();
    // The splash may be shown again if the bottle is taken twice, but the sound plays once.
    if (!std::exchange(soundPlayed_, true)) PlayClip(&SoundManager::useHolyWater);
}

bool HolyWaterItem::Offer(Collider& other) {
    const SceneObject& taker = other.Object();
    if (taker.HasTag(Utils::kTagBodyPlayer)) {
        rig2d->type = BodyType::Kinematic;
        PlayerManager::instance->OnTakeHolyWater(Object());
        return true;
    }
    if (auto* enemy = taker.GetComponentInParent<EnemyBase>(); enemy && !enemy->IsDead()) {
        enemy->OnTakeHolyWater(Object());
        return true;
    }
    auto* cannon = taker.GetComponentInParent<BaseCannon>();
    // A cannon's search zone lies under the cannon too, yet touching that zone does not count as
    // touching the cannon.
    if (!cannon || IsSearchZone(taker)) return false;
    cannon->OnTakeHolyWater(Object());
    return true;
}

void HolyWaterItem::ShowUsedEffect() {
    effectUsed->SetParent(&GameManager::instance->Root->Object(), Keep::WorldPlacement);
    effectUsed->SetActive(true);
}

void HolyWaterHostage::OnTriggerEnter(Collider& other) {
    auto* bottle = other.GetComponent<HolyWaterItem>();
    if (!bottle || !other.Object().HasTag(Utils::kTagSpecialItem)) return;
    // This comes before she takes the bottle, as taking it deactivates it, and a splash still
    // under it would vanish too.
    bottle->ShowUsedEffect();
    HostageManager::instance->OnTakeHolyWater(bottle->Object());
}

}  // namespace vantry
