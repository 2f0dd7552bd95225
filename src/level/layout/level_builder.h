#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "level/layout/level_plan.h"

namespace vantry {

/// Sets up a level's template under `root`, which must not be active.
void BuildLevel(SceneObject& root, const LevelPlan& plan);

/// Has the keys "Level7" and "HardLevel3" built from their files, for this run.
void AddLevelSources();

/// The name of the object that a move acts on: "pin_a" or "rope_1".
std::string NameOfTarget(char target);

}  // namespace vantry
