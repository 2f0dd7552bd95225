#include "level/actors/level_rules.h"

#include "level/actors/player_manager.h"
#include "state/pools/object_pooler_manager.h"

namespace vantry {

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
