#pragma once

#include "level/flow/game_manager.h"

namespace vantry {

// Small rules that the hero, the hostage and the goals share.

inline bool IsLevelWon() {
    return GameManager::instance->gameState == EGameState::Win;
}

inline bool IsLevelLost() {
    return GameManager::instance->gameState == EGameState::Lose;
}

inline bool IsLevelOver() {
    return IsLevelWon() || IsLevelLost();
}

/// Takes an arrow that has struck someone out of the level.
void ConsumeArrow(SceneObject& arrow);

/// Whether lava that reaches a goal now would still ruin the attempt.
bool CanGoalBurn();

/// Has the hero despair of a goal that `lava` has reached.
void LoseGoalTo(const SceneObject& lava);

}  // namespace vantry
