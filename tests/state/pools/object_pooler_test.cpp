/*
 * Takes a pool through its whole cycle: it lends inactive objects, grows while all are in use, and
 * gets them back when `ClearAllPool` deactivates them.
 */
#include "state/pools/object_pooler_manager.h"
#include "state/state_fixture.h"

namespace vantry {
namespace {

using Pools = StateTest;

TEST_F(Pools, GrowOnDemandAndTakeEverythingBack) {
    WriteAsset("prefabs/dart.yaml", "tag: arrow");
    const std::string manager = "ObjectPoolerManager: {dontDestroy: true, arrowPrefab: /prefabs/dart}";
    ObjectPoolerManager& pools = Build(manager).Require<ObjectPoolerManager>();
    // A second manager gives way to the first and builds no pools of its own.
    EXPECT_EQ(Build(manager).ChildCount(), 0);

    ObjectPooler& arrows = *pools.arrowPooler;
    for (int shot = 0; shot < 6; ++shot) {
        SceneObject& arrow = arrows.GetPooledObject();
        EXPECT_TRUE(arrow.HasTag("arrow") && !arrow.ActiveSelf());
        // An active object counts as taken; left inactive, it would be handed out again and the
        // pool would not grow.
        arrow.SetActive(true);
    }
    EXPECT_EQ(arrows.PooledObjects.size(), 6u);
    EXPECT_EQ(pools.effectDestroyPooler->GetPooledObject().Name(), "effectDestroyPooler PooledObject");

    // The destroyed arrow keeps its place in the list, so clearing and lending must both step over
    // it, and the next one lent is at index 1.
    arrows.PooledObjects[0]->DestroyNow();
    pools.ClearAllPool();
    EXPECT_FALSE(arrows.CheckPoolerObjectActive());
    EXPECT_EQ(&arrows.GetPooledObject(), arrows.PooledObjects[1].Get());
}

}  // namespace
}  // namespace vantry
