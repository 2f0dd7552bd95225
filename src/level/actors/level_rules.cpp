/*
 * Keeps the rules that several actors and hazards apply alike, so that an outcome such as a
 * death's haptic or a goal lost to lava is decided in one place.
 */
#include "level/actors/level_rules.h"

#include <utility>

#include "level/actors/player_manager.h"
#include "state/pools/object_pooler_manager.h"

namespace vantry {
namespace {

// The exchange sets the caller's flag as it reads it, so a second call finds it true and returns
// false without another haptic.
bool SignalDeath(bool& signalled) {
    if (std::exchange(signalled, true)) return false;
    GameManager::instance->FailureButton();
    return true;
}

}  // namespace

bool SignalHeroDeath() {
    return SignalDeath(GameManager::instance->FlagCharacterDie);
}

bool SignalHostageDeath() {
    return SignalDeath(GameManager::instance->FlagHostageDie);
}

bool IsSearchZone(const SceneObject& object) {
    return object.Name() == "SearchCollider";
}

void ConsumeArrow(SceneObject& arrow) {
    std::erase(GameManager::instance->targetCollects, Ref(arrow));
    arrow.SetActive(false);
}

bool CanGoalBurn() {
    return PlayerManager::instance->state == EUnitState::Playing && !IsLevelWon();
}

void LoseGoalTo(const SceneObject& lava) {
    PlayerManager::instance->OnPlayerDie(EDieReason::Despair);
    ShowPooledEffect(&ObjectPoolerManager::effectDestroyPooler, lava.Position());
}

}  // namespace vantry
