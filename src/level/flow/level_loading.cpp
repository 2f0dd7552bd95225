#include "level/flow/level_loading.h"

#include "level/flow/level_map.h"
#include "state/bridge/bridge_data.h"

namespace vantry {

Task<Ref<LevelMap>> LoadLevelTemplate(int levelIndex) {
    const LoadedLevel loaded = co_await BridgeData::Instance()->GetLevel(levelIndex);
    LevelMap& level = loaded.prefab->Require<LevelMap>();
    level.SetLevelLoaded(loaded.designedIndex);
    co_return &level;
}

void UnloadUnheldLevels(const LevelMap* spared) {
    BridgeData& bridge = *BridgeData::Instance();
    bridge.UnloadLevelsUnless([&](const SceneObject& prefab) {
        const LevelMap* level = prefab.GetComponent<LevelMap>();
        return level == spared || level == bridge.previousLevelLoaded.Get() || level == bridge.nextLevelLoaded.Get();
    });
}

}  // namespace vantry
