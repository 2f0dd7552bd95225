/*
 * Turns deadly contacts at the hero's head into his death, unless he has holy water or the level
 * is already lost.
 */
#include "level/actors/head_player.h"

#include "level/actors/level_rules.h"
#include "level/actors/player_manager.h"
#include "state/data/utils.h"

namespace vantry {

void HeadPlayer::Describe(Fields& fields) {
    fields("pPlayer", pPlayer);
}

bool HeadPlayer::IsExposed() const {
    return !pPlayer->IsTakeHolyWater && !IsLevelLost();
}

void HeadPlayer::OnTriggerEnter(Collider& other) {
    if (!IsExposed()) return;
    const SceneObject& object = other.Object();
    if (object.HasTag(Utils::kTagStone) || object.Name() == "Sword") {
        pPlayer->OnPlayerDie(EDieReason::Normal);
    } else if (object.HasTag(Utils::kTagLava)) {
        pPlayer->OnPlayerDie(EDieReason::Fire);
    }
}

void HeadPlayer::OnCollisionEnter(const Collision& collision) {
    // A stone kills both as a trigger and as a solid body, so both callbacks test for it; swords
    // and lava count only in the trigger.
    if (IsExposed() && collision.object.HasTag(Utils::kTagStone)) pPlayer->OnPlayerDie(EDieReason::Normal);
}

}  // namespace vantry
