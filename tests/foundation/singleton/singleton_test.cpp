/*
 * Checks how Instance looks up a manager among the scene's active objects, and what becomes of
 * duplicates when a scene is loaded again.
 */
#include "foundation/singleton/singleton.h"

#include "support/engine_test.h"

namespace vantry {
namespace {

class Manager final : public Singleton<Manager> {};

class SingletonTest : public EngineTest {
protected:
    // Build and the scene file create the component by this name, so it must be registered before
    // either runs.
    SingletonTest() { Service<ComponentRegistry>().Add<Manager>("Manager"); }
};

TEST_F(SingletonTest, FindsTheFirstActiveManagerAndThenTheNext) {
    Build("{active: false, Manager: {}}");
    // This miss is not remembered: the next lookup finds a manager built later.
    EXPECT_FALSE(Manager::Instance());

    SceneObject& first = Build("{name: first, Manager: {}}");
    Build("{name: second, Manager: {}}");
    EXPECT_EQ(Manager::Instance()->Object().Name(), "first");
    first.DestroyNow();
    EXPECT_EQ(Manager::Instance()->Object().Name(), "second");
}

TEST_F(SingletonTest, AKeptManagerOutlastsAReloadAndItsCopyLosesOnlyTheComponent) {
    WriteAsset("scenes/Home.yaml", "children: [{name: manager, Manager: {dontDestroy: true}}]");
    Scenes::Load("Home");
    RunFrames(1);
    const Ref<Manager> kept = Manager::Instance();

    Scenes::Load("Home");
    RunFrames(1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(Manager::Instance(), kept);
    // The reloaded scene's copy gives way to the kept manager, but its object stays.
    EXPECT_EQ(Scenes::TopObjects().at(0)->ComponentCount(), 0);
}

}  // namespace
}  // namespace vantry
