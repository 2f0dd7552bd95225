/*
 * Gives the guarded figure her animations and lets her death end the level. OnDie passes through
 * LoseLevel, which marks her dead, then tells the hero and the level of the loss.
 */
#include "level/actors/chars_base.h"

#include "engine/skeleton/skeleton_view.h"
#include "level/actors/level_rules.h"
#include "level/actors/player_manager.h"
#include "level/flow/map_level_manager.h"
#include "state/sound/sound_manager.h"

namespace vantry {

void CharsBase::Describe(Fields& fields) {
    fields("skeleton", skeleton);
    fields("skull", skull);
    fields("idleAnimationName", idleAnimationName);
    fields("winAnimationName", winAnimationName);
    fields("win2AnimationName", win2AnimationName);
    fields("loseAnimationName", loseAnimationName);
    fields("freezyAnimationName", freezyAnimationName);
    fields("fireAnimationName", fireAnimationName);
    fields("idleWonderWomanAnimationName", idleWonderWomanAnimationName);
    fields("attackWonderWomanAnimationName", attackWonderWomanAnimationName);
    fields("apearWonderWomanAnimationName", apearWonderWomanAnimationName);
}

void CharsBase::OnDie(bool /*effect*/) {
    // Once the level is won her death only makes a sound: her state stays as it was, so IsDead()
    // does not change.
    if (!IsLevelWon()) LoseLevel();
    PlayClip(&SoundManager::acPrincessDie);
}

void CharsBase::PlayAnim(const std::string& nameAnim, bool isLoop) {
    skeleton->SetAnimation(0, nameAnim, isLoop);
}

void CharsBase::LoseLevel() {
    state = EUnitState::Die;
    // The loss is recorded before the hero and the level are told, so their handlers already find
    // the game lost.
    GameManager::instance->gameState = EGameState::Lose;
    PlayAnim(loseAnimationName, false);
    if (PlayerManager::instance) PlayerManager::instance->OnPlayerDie(EDieReason::Despair);
    MapLevelManager::Instance->OnLose();
}

}  // namespace vantry
