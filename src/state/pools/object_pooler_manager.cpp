/*
 * Builds the pools of effects, arrows and stones under two managers that are kept across scene
 * loads. Each manager fills its pools in `Awake`, which therefore has to run before anything is
 * taken or cleared. Clearing only deactivates the objects, which makes them free for the next
 * request.
 */
#include "state/pools/object_pooler_manager.h"

namespace vantry {
namespace {

constexpr int kEffectsAtStart = 30;
constexpr int kArrowsAtStart = 5;
constexpr int kStonesAtStart = 150;

template <class Pool>
Pool& AddPool(SceneObject& manager, const char* name, Ref<SceneObject> prefab) {
    Pool& pool = SceneObject::Create(name, &manager).AddComponent<Pool>();
    // Set before the caller fills the pool, since the objects are copied from it as the pool
    // grows.
    pool.PooledObject = prefab;
    return pool;
}

}  // namespace

void ObjectPoolerManager::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields("effectWaterFirePrefab", effectWaterFirePrefab);
    fields("effectDestroyPrefab", effectDestroyPrefab);
    fields("arrowPrefab", arrowPrefab);
}

void ObjectPoolerManager::Awake() {
    if (!dontDestroy || !CheckInstance()) return;
    const auto create = [this](const char* name, Ref<SceneObject> prefab, int size) {
        ObjectPooler& pool = AddPool<ObjectPooler>(Object(), name, prefab);
        pool.Initialize(size);
        // Listing the pool here is what lets `ClearAllPool` reach it.
        return AllPool.emplace_back(pool);
    };
    effectWaterFirePooler = create("effectWaterFirePooler", effectWaterFirePrefab, kEffectsAtStart);
    effectDestroyPooler = create("effectDestroyPooler", effectDestroyPrefab, kEffectsAtStart);
    arrowPooler = create("arrowPooler", arrowPrefab, kArrowsAtStart);
    Scenes::KeepAcrossLoads(Object());
}

void ObjectPoolerManager::ClearAllPool() {
    for (const Ref<ObjectPooler>& pool : AllPool) pool->DisableAllObject();
}

Ref<ObjectPoolManagerHaveScript> ObjectPoolManagerHaveScript::Instance;

void ObjectPoolManagerHaveScript::Describe(Fields& fields) {
    fields("stonePrefab", stonePrefab);
}

void ObjectPoolManagerHaveScript::Awake() {
    // A second manager goes before it makes its 150 stones, and returns at once because this
    // component goes with its object.
    if (Instance) {
        Object().DestroyNow();
        return;
    }
    Instance = this;
    stonePooler = AddPool<ObjectPoolerHaveScript>(Object(), "stonePooler", stonePrefab);
    // Throws if `stonePrefab` is unset, where the pools of the other manager would fill with empty
    // objects.
    stonePooler->InitializeUnit(kStonesAtStart);
    Scenes::KeepAcrossLoads(Object());
}

void ObjectPoolManagerHaveScript::ClearAllPool() {
    stonePooler->DisableAllObject();
}

bool ShowPooledEffect(Ref<ObjectPooler> ObjectPoolerManager::*pool, Vec2 position) {
    const Ref<ObjectPoolerManager> manager = ObjectPoolerManager::Instance();
    if (!manager) return false;
    // `pool` is a pointer to a member, such as `&ObjectPoolerManager::arrowPooler`, so one
    // function serves all the manager's pools.
    SceneObject& effect = ((*manager).*pool)->GetPooledObject();
    // Placed while inactive, so that it does not show for a moment where it was last used.
    effect.SetPosition(position);
    effect.SetActive(true);
    return true;
}

}  // namespace vantry
