#pragma once

#include "level/flow/game_manager.h"

namespace vantry {

// Small rules that the figures, the goals and the hazards share.

inline bool IsLevelWon() {
    return GameManager::instance->gameState == EGameState::Win;
}

inline bool IsLevelLost() {
    return GameManager::instance->gameState == EGameState::Lose;
}

inline bool IsLevelOver() {
    return IsLevelWon() || IsLevelLost();
}

// The failure haptic for the hero's death and for the hostage's. Each plays once an attempt, and says whether it did.
bool SignalHeroDeath();
bool SignalHostageDeath();

/// Whether `object` is the zone that a cannon watches, which is no part of its body.
bool IsSearchZone(const SceneObject& object);

/// Takes an arrow that has struck someone out of the level.
void ConsumeArrow(SceneObject& arrow);

/// Whether lava that reaches a goal now would still ruin the attempt.
bool CanGoalBurn();

/// Has the hero despair of a goal that `lava` has reached.
void LoseGoalTo(const SceneObject& lava);

}  // namespace vantry
