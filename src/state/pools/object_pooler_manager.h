#pragma once

#include <vector>

#include "foundation/singleton/singleton.h"
#include "state/pools/object_pooler.h"

namespace vantry {

/// Owns the pools of effects and arrows for the whole run. It makes them only when `dontDestroy` is set.
class ObjectPoolerManager final : public Singleton<ObjectPoolerManager> {
public:
    Ref<SceneObject> effectWaterFirePrefab;
    Ref<SceneObject> effectDestroyPrefab;
    Ref<SceneObject> arrowPrefab;

    Ref<ObjectPooler> effectWaterFirePooler;  ///< The hiss of lava meeting water.
    Ref<ObjectPooler> effectDestroyPooler;    ///< The puff of something destroyed.
    Ref<ObjectPooler> arrowPooler;
    std::vector<Ref<ObjectPooler>> AllPool;

    void Describe(Fields& fields) override;
    void Awake() override;

    /// Takes back everything that was handed out, as a level ends.
    void ClearAllPool();
};

/// Shows an effect from one of the manager's pools at a point of the world. Without a manager it returns false.
bool ShowPooledEffect(Ref<ObjectPooler> ObjectPoolerManager::*pool, Vec2 position);

/// Owns a pool of stone particles for the whole run.
class ObjectPoolManagerHaveScript final : public Component {
public:
    static Ref<ObjectPoolManagerHaveScript> Instance;

    Ref<SceneObject> stonePrefab;
    Ref<ObjectPoolerHaveScript> stonePooler;

    void Describe(Fields& fields) override;
    void Awake() override;

    void ClearAllPool();
};

}  // namespace vantry
