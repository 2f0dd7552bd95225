/*
 * Adds an enemy's death to the manager's tally whatever the quest, then checks whether a Kill
 * level has been cleared.
 */
#include "level/flow/kill_quest.h"

#include "level/actors/player_manager.h"
#include "level/flow/game_manager.h"
#include "level/flow/map_level_manager.h"

namespace vantry {

void CountKill() {
    ++GameManager::instance->EnemyKill;

    const auto level = MapLevelManager::Instance;
    if (!level || level->eQuestType != EQuestType::Kill) return;
    // Cannons have their own list, so both must be empty.
    if (!level->lstAllEnemies.empty() || !level->allCannonEnemies.empty()) return;
    const auto hero = PlayerManager::instance;
    if (hero && !hero->IsDead()) hero->OnWin(false, false);
}

}  // namespace vantry
