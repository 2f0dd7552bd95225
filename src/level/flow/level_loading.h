#pragma once

#include "engine/async/task.h"
#include "engine/core/ref.h"

namespace vantry {

class BaseRoom;
class LevelMap;

/// Loads the template that is played at `levelIndex`, stamped with its designed index. Throws if there is none.
Task<Ref<LevelMap>> LoadLevelTemplate(int levelIndex);

/// The same ahead of need: a failure is logged and gives nothing, and the level's own attempt will try again.
Task<Ref<LevelMap>> PreloadLevelTemplate(int levelIndex);

/// Loads the template of a world's room. A failure is logged and gives nothing.
Task<Ref<BaseRoom>> LoadRoomTemplate(int world);

/// Unloads the level templates that the bridge no longer holds, except for `spared`.
void UnloadUnheldLevels(const LevelMap* spared = nullptr);

}  // namespace vantry
