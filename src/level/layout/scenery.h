#pragma once

#include "engine/scene/scene_object.h"
#include "level/layout/level_plan.h"

namespace vantry {

/// Adds what never moves, in the look of the level's world: the ground, the masonry with its colliders, the back wall
/// and a torch or two.
void AddScenery(SceneObject& root, const LevelPlan& plan);

}  // namespace vantry
