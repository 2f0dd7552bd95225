#pragma once

#include <span>
#include <string_view>

#include "app/drive/pilot.h"
#include "level/layout/level_plan.h"

namespace vantry {

enum class Outcome { Undecided, Won, Lost };

/// Before the first frame of a game that opens in "MainGame": has it play "Level7" or "HardLevel3".
void ChooseLevel(std::string_view key);

/// Pulls the pins and cuts the ropes of the level on the screen, with the pilot's finger.
class LevelPlayer {
public:
    /// Waits until a level can be played; else a `PilotError`.
    explicit LevelPlayer(Pilot& pilot);

    const LevelPlan& Plan() const { return plan_; }
    SceneObject& Level() const { return *level_; }

    /// Makes the moves, each with its pause multiplied, until the level is decided. Says how many it made.
    std::size_t Play(std::span<const Move> moves, float pauseFactor = 1);

    /// Waits until the level is lost or its win is shown, for as long as any walk could take.
    Outcome AwaitOutcome();
    bool IsDecided() const;

private:
    void PullPin(const SceneObject& pin);
    void CutRope(const SceneObject& rope);

    Pilot& pilot_;
    Ref<SceneObject> level_;
    LevelPlan plan_;
};

}  // namespace vantry
