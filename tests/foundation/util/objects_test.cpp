/*
 * Exercises the helpers that find, clear, copy and wait on scene objects, using one small tree
 * built anew for each test. The tree has an inactive child labelled a, an active one labelled b,
 * and below that an active one labelled a. The label that comes back therefore tells which objects
 * a search has visited.
 */
#include "foundation/util/objects.h"

#include "engine/scene/templates.h"
#include "foundation/components.h"
#include "foundation/util/dummy_behaviour.h"
#include "foundation/util/transforms.h"
#include "support/engine_test.h"

namespace vantry {
namespace {

namespace Util = Vesk::Common::Util;

class ObjectsTest : public EngineTest {
protected:
    void SetUp() override {
        // Has to come before Build, because the text names DummyBehaviour and the registry must
        // know it by then.
        RegisterFoundationComponents(Service<ComponentRegistry>());
        top = Build(R"(
            name: top
            scale: [2, 0]
            children:
              - {name: hidden, active: false, DummyBehaviour: {label: a}}
              - name: outer
                DummyBehaviour: {label: b}
                children: [{name: inner, position: [1, 2, 5], DummyBehaviour: {label: a}}]
        )");
    }

    // A Ref turns false once its object is destroyed, which the clearing test relies on.
    Ref<SceneObject> top;
};

TEST_F(ObjectsTest, AutoGetLooksOnlyWhereItIsToldAndAlwaysOverwrites) {
    struct Asker : Component {};
    const auto labelFrom = [&](SceneObject& object, GetDir dir, bool inactiveChild = false) {
        // Starts out filled, so that "none" proves a failed search empties the target instead of
        // leaving it alone.
        Ref target = DummyBehaviour::Create("stale", "stale");
        ObjectUtils::AutoGet(object.AddComponent<Asker>(), target, dir, inactiveChild);
        return target ? target->label : "none";
    };
    EXPECT_EQ(labelFrom(*top, GetDir::Self), "none");
    EXPECT_EQ(labelFrom(*top, GetDir::Child), "b");
    // The inactive child comes first in the tree, so it wins as soon as inactive ones are allowed.
    EXPECT_EQ(labelFrom(*top, GetDir::Child, true), "a");
    EXPECT_EQ(labelFrom(SceneObject::Create("leaf", top->Find("outer")), GetDir::Parent), "b");
    // The only labelled parent is inactive, and the search upwards passes it over.
    EXPECT_EQ(labelFrom(SceneObject::Create("leaf", top->Find("hidden")), GetDir::Parent), "none");
}

TEST_F(ObjectsTest, ClearingByTypeSparesInactiveChildrenButNotTheObjectItself) {
    // Gives outer a second component of the type, so the same object is matched twice in one
    // clearing.
    DummyBehaviour::Add(*top->Find("outer"));
    ObjectUtils::ClearChildrenOfType<DummyBehaviour>(*top, true);
    // With true the objects are gone at once. The inner one went with its parent.
    ASSERT_EQ(top->ChildCount(), 1);
    EXPECT_EQ(top->Child(0).Name(), "hidden");

    UtilEx::Clear(*top);
    EXPECT_EQ(top->ChildCount(), 0);

    DummyBehaviour::Add(*top);
    ObjectUtils::ClearChildrenOfType<DummyBehaviour>(*top);
    // Without the flag, destruction waits for the frame. The top object carries the type itself
    // and so goes too.
    EXPECT_TRUE(top);
    RunFrames(1);
    EXPECT_FALSE(top);
}

TEST_F(ObjectsTest, SearchesDifferInWhetherTheySeeInactiveObjectsAndTemplates) {
    WriteAsset("prefabs/marker.yaml", "DummyBehaviour: {label: a}");
    Templates::Load("prefabs/marker");
    // Sees the inactive object, and returns it rather than the template with the same label.
    EXPECT_EQ(DummyBehaviour::Search("a")->Object().Name(), "hidden");
    EXPECT_EQ(DummyBehaviour::Search("A"), nullptr);
    // The hidden and the inner object. The template is not counted.
    EXPECT_EQ(std::ranges::distance(DummyBehaviour::SearchAll("a")), 2);
    // Outer already has the component, so it is returned as it is and "new" is not used.
    EXPECT_EQ(DummyBehaviour::Get(*top->Find("outer"), "new").label, "b");
    EXPECT_EQ(ObjectUtils::GetSceneObjectOfType<DummyBehaviour>()->label, "a");
    // Here true leaves out inactive objects: outer and inner remain.
    EXPECT_EQ(ObjectUtils::GetObjectsOfType<DummyBehaviour>(true).size(), 2u);
    // Three in the scene and one in the template.
    EXPECT_EQ(AssetUtils::FindAllAssets<DummyBehaviour>().size(), 4u);
}

TEST_F(ObjectsTest, AWaitEndsWithItsHost) {
    bool ready = false;
    std::string calls;
    auto& doomed = DummyBehaviour::Create("doomed");
    ObjectUtils::TWLEWait(doomed, Until([&] { return ready; }), [&] { calls += "doomed"; });
    ObjectUtils::TWLEWait(DummyBehaviour::Add(*top), Until([&] { return ready; }), [&] { calls += "kept"; });
    RunFrames(2);
    EXPECT_EQ(calls, "");
    // The host must go before the condition turns true, or its callback would run as well.
    doomed.Object().DestroyNow();
    ready = true;
    RunFrames(2);
    EXPECT_EQ(calls, "kept");
}

TEST_F(ObjectsTest, PartialEditsKeepTheOtherComponents) {
    SceneObject& copy = Util::Instantiate(*top->Find("inner"), top.Get());
    // Only x is given, so y and z keep the 2 and 5 copied from inner.
    EXPECT_EQ(Util::SetLocalPosition(copy, {.x = 3}).LocalPosition3D(), Vec3(3, 2, 5));
    // The parent's scale is (2, 0). On x, 6 / 2 = 3. On y no local scale could give 6 under a
    // parent of 0, so it stays 1, as does z, which was not given.
    EXPECT_EQ(Util::SetLossyScale(copy, {.x = 6, .y = 6}).LocalScale3D(), Vec3(3, 1, 1));
}

}  // namespace
}  // namespace vantry
