/*
 * Fetches level and room templates through the bridge as coroutines and hands back the component
 * required of each prefab. The preload wraps the plain level load and turns an exception into a
 * null result, while the plain load lets it through to the caller. Unloading leaves the choice to
 * a predicate that the bridge asks about its prefabs.
 */
#include "level/flow/level_loading.h"

#include "engine/core/log.h"
#include "level/flow/level_map.h"
#include "meta/rooms/base_room.h"
#include "state/bridge/bridge_data.h"

namespace vantry {

Task<Ref<LevelMap>> LoadLevelTemplate(int levelIndex) {
    const LoadedLevel loaded = co_await BridgeData::Instance()->GetLevel(levelIndex);
    LevelMap& level = loaded.prefab->Require<LevelMap>();
    // Stamped with the index that the bridge reports, which need not be the one asked for.
    level.SetLevelLoaded(loaded.designedIndex);
    co_return &level;
}

Task<Ref<LevelMap>> PreloadLevelTemplate(int levelIndex) {
    try {
        co_return co_await LoadLevelTemplate(levelIndex);
    } catch (const std::exception& error) {
        // Logged counting from 1: index 0 appears as level 1.
        Log::Info("level {} could not be preloaded: {}", levelIndex + 1, error.what());
    }
    co_return nullptr;
}

Task<Ref<BaseRoom>> LoadRoomTemplate(int world) {
    try {
        const Ref<SceneObject> prefab = co_await BridgeData::Instance()->GetRoom(world);
        co_return &prefab->Require<BaseRoom>();
    } catch (const std::exception& error) {
        Log::Error("room {} could not be loaded: {}", world + 1, error.what());
    }
    co_return nullptr;
}

void UnloadUnheldLevels(const LevelMap* spared) {
    BridgeData& bridge = *BridgeData::Instance();
    bridge.UnloadLevelsUnless([&](const SceneObject& prefab) {
        const LevelMap* level = prefab.GetComponent<LevelMap>();
        // Pointers are compared, so with `spared` null a prefab without a `LevelMap` is kept as
        // well.
        return level == spared || level == bridge.previousLevelLoaded.Get() || level == bridge.nextLevelLoaded.Get();
    });
}

}  // namespace vantry
