#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "level/flow/quest_type.h"

namespace vantry {

class BaseCannon;
class EnemyBase;
class GemHandles;
class SpawnObject;
class StickBarrier;

/// Sits on a level's root. It knows the quest, the key pins and the living enemies, and relays the level's end.
class MapLevelManager final : public Component {
public:
    /// What a liquid source pours.
    enum class SPAWNTYPE { WATER, LAVA, STONE, GEMS, GAS, IceWater };

    /// The manager of the level being played.
    static inline Ref<MapLevelManager> Instance;

    Ref<SpawnObject> lavaObj;
    Ref<SpawnObject> waterObj;
    /// `lstAllStick` has been filled.
    bool loadListStick = false;
    bool isReadOnly = false;
    Ref<SceneObject> trHostage;
    Ref<SceneObject> trGems;
    EQuestType eQuestType = EQuestType::None;
    /// What the quest is about.
    Ref<SceneObject> trTarget;
    /// The key pins still in place. The hero sets off when there are none.
    std::vector<Ref<StickBarrier>> lstAllStick;
    /// The walking enemies alive. Each adds itself when it starts and leaves when it dies.
    std::vector<Ref<EnemyBase>> lstAllEnemies;
    /// The cannons still standing, likewise.
    std::vector<Ref<BaseCannon>> allCannonEnemies;
    /// The burst of gems that the hero collects.
    Ref<GemHandles> GemSpawnObject;

    void Describe(Fields& fields) override;
    /// Fills the list of key pins, once.
    void Validate() override;
    void Awake() override;
    void Start() override;

    /// Ends the attempt as a win, unless it is already being lost.
    void OnWin();
    /// Ends the attempt as a loss.
    void OnLose();

    /// Makes `spawn` the level's gem burst. Without one, and with none set, the level is searched for it.
    void FetchGemObject(Ref<GemHandles> spawn = nullptr);

    void OnClearMap() {}
};

}  // namespace vantry
