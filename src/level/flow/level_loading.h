#pragma once

#include "engine/async/task.h"
#include "engine/core/ref.h"

namespace vantry {

class LevelMap;

/// Loads the template that is played at `levelIndex`, stamped with its designed index. Throws if there is none.
Task<Ref<LevelMap>> LoadLevelTemplate(int levelIndex);

/// Unloads the level templates that the bridge no longer holds, except for `spared`.
void UnloadUnheldLevels(const LevelMap* spared = nullptr);

}  // namespace vantry
