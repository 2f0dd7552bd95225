/*
 * Picks the attack sounds of the archer and the golems, and the one hazard tag each elemental
 * golem is at home in; without a SoundManager, attackAudio_ stays as it was.
 */
#include "level/actors/enemy_kinds.h"

#include "state/data/utils.h"
#include "state/sound/sound_manager.h"

namespace vantry {

void EnemyRange::InitSoundAttack() {
    if (const auto sounds = SoundManager::Instance()) attackAudio_ = sounds->audioEnemyShoot;
}

void EnemyGolem::InitSoundAttack() {
    if (const auto sounds = SoundManager::Instance()) attackAudio_ = sounds->punch;
}

bool EnemyIce::IsAtHomeIn(std::string_view tag) const {
    return tag == Utils::kTagIce;
}

bool EnemyLava::IsAtHomeIn(std::string_view tag) const {
    return tag == Utils::kTagLava;
}

}  // namespace vantry
