/*
 * Runs small scenes through the engine and checks when components are called, what destruction
 * does to references, how placement follows parents, and how scenes are loaded. Objects are built
 * from YAML text; Witness components append their calls to one shared list, which a test takes
 * after running frames. An action hung on a Witness lets a test destroy objects or throw from
 * inside a chosen call.
 */
#include "engine/scene/instantiate.h"
#include "support/engine_test.h"

namespace vantry {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

/// Writes down each call it gets, and runs an action at one of them.
class Witness final : public Component {
public:
    // Shared by every Witness, so the order between objects is kept and the record outlives a
    // destroyed component.
    static inline Calls calls;
    std::string trigger;
    Action action;

private:
    void Note(const std::string& call) {
        calls.push_back(Object().Name() + "." + call);
        // The action may destroy this very component, so no member is touched after it.
        if (call == trigger) action();
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnApplicationPause(bool) override { Note("Pause"); }
    void OnApplicationFocus(bool) override { Note("Focus"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        Service<ComponentRegistry>().Add<Witness>("Witness");
        // The list is static and would otherwise carry calls over from an earlier test.
        Witness::calls.clear();
    }
    // Hands over the calls so far and leaves the list empty, so each check sees just what came
    // since the last.
    static Calls Take() { return std::exchange(Witness::calls, {}); }
};

TEST_F(SceneTest, CallsComeInOrderFromWakeToDestroy) {
    SceneObject& a = Build("{name: a, Witness: {}, children: [{name: b, Witness: {enabled: false}}]}");
    // Waking goes object by object, parent first. A disabled component is still woken, but not
    // enabled.
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake"));

    RunFrames(1, 0.041f);
    // Start waits for the first frame. The 0.041 seconds hold two fixed steps, and both come
    // before Update.
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.FixedUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"));

    engine->SetFocused(false);
    engine->SetPaused(true);
    // Unlike the frame calls, these also reach the disabled b.
    EXPECT_THAT(Take(), ElementsAre("a.Focus", "b.Focus", "a.Pause", "b.Pause"));

    a.SetActive(false);
    RunFrames(2);
    a.SetActive(true);
    a.Destroy();
    RunFrames(1, 0.001f);
    // Nothing is noted in the two inactive frames, and Start is not repeated. Destroy takes effect
    // after the frame's updates, so a is still updated once. The frame is too short for a fixed
    // step, and b has no OnDisable because it was never enabled.
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate", "a.OnDisable",
                                    "a.OnDestroy", "b.OnDestroy"));
}

TEST_F(SceneTest, ALongFrameIsCapped) {
    Build("{name: a, Witness: {}}");
    RunFrames(1, 60);
    EXPECT_EQ(std::ranges::count(Take(), "a.FixedUpdate"), 5);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfOrItsParentInAnyCall) {
    for (const std::string call : {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "OnDisable", "OnDestroy"}) {
        for (const std::string victim : {"a", "b"}) {
            SCOPED_TRACE(call + " destroys " + victim);
            // Built inactive, so that Awake does not run before the trigger and action are set.
            const Ref a = Build("{name: a, active: false, Witness: {}, children: [{name: b, Witness: {}}]}");
            const Ref b = a->Child(0);
            const Ref witness = b->Require<Witness>();
            witness->trigger = call;
            witness->action = [target = victim == "a" ? a.Get() : b.Get()] { target->DestroyNow(); };
            a->SetActive(true);
            RunFrames(3);
            // Frames alone never bring on OnDisable or OnDestroy, so b is destroyed here to set
            // them off. The action then destroys b again, or its parent, while b is already going.
            if (b) b->DestroyNow();
            RunFrames(1);

            EXPECT_FALSE(b || witness);
            EXPECT_EQ(static_cast<bool>(a), victim == "b");
            EXPECT_THROW(witness->Enabled(), DeadReferenceError);
            // Exactly one, even when destruction was entered a second time from within itself.
            EXPECT_EQ(std::ranges::count(Take(), "b.OnDestroy"), 1);
            if (a) a->DestroyNow();
        }
    }
}

TEST_F(SceneTest, AReferenceStaysDeadWhenItsSlotIsReused) {
    const Ref first = SceneObject::Create("first");
    first->DestroyNow();
    const Ref second = SceneObject::Create("second");
    // With the same index in both, the index alone cannot tell a dead reference from a live one.
    EXPECT_EQ(first.Id().index, second.Id().index);
    EXPECT_FALSE(first);

    Restart();
    SceneObject::Create("third");
    EXPECT_FALSE(second);
}

TEST_F(SceneTest, AnExceptionEndsOneCallAndIsLoggedWithThePath) {
    SceneObject& a = Build("{name: a, children: [{name: b, Witness: {}}, {name: c, Witness: {}}]}");
    auto& thrower = a.Child(0).Require<Witness>();
    thrower.trigger = "Update";
    thrower.action = [] { throw std::runtime_error("boom"); };
    const LogCapture log;
    RunFrames(1);

    EXPECT_EQ(TakeEscapedExceptions(), 1);
    EXPECT_TRUE(log.Contains("a/b") && log.Contains("boom"));
    // Update of b threw, yet its sibling was still updated and b itself still got its later call
    // in the same frame.
    EXPECT_THAT(Take(), testing::IsSupersetOf({"c.Update", "b.LateUpdate"}));
}

TEST_F(SceneTest, WorldPlacementHoldsUnderMirroredTurnedAndCollapsedParents) {
    for (const char* parent : {"{position: [1, 2], rotation: 90, scale: 2}", "{rotation: 30, scale: [-1, 1]}",
                               "{position: [3, 0], rotation: [0, 180, 20]}"}) {
        SCOPED_TRACE(parent);
        SceneObject& child = Build("{position: [4, 5], rotation: 15}");
        // A point away from the origin shows errors in turn, scale and mirroring that the position
        // alone would hide.
        const Vec2 tip = child.ToWorld({1, 2});
        child.SetParent(&Build(parent), Keep::WorldPlacement);
        EXPECT_NEAR(glm::distance(child.ToWorld({1, 2}), tip), 0, 1e-4);
        EXPECT_NEAR(child.Rotation(), 15, 1e-3);
    }
    SceneObject& shrunk = Build("{}", &Build("{scale: 0}"));
    shrunk.SetPosition({1, 1});
    // A scale of 0 puts every local position on the parent's origin and cannot be inverted, so the
    // wish for (1, 1) must end at 0 and not at an infinite or undefined value.
    EXPECT_EQ(shrunk.Position(), Vec2(0));
}

TEST_F(SceneTest, EveryMoveAboveAnObjectReachesItsPlacementAndVersion) {
    SceneObject& top = Build("{}");
    SceneObject& middle = Build("{position: [1, 0]}", &top);
    SceneObject& leaf = Build("{position: [0, 1]}", &middle);
    std::vector<std::uint32_t> seen{leaf.TransformVersion()};
    EXPECT_EQ(leaf.Position(), Vec2(1, 1));

    // Moved twice with nothing read in between, and once more after the middle alone was read.
    top.SetPosition({10, 0});
    seen.push_back(leaf.TransformVersion());
    top.SetPosition({20, 0});
    seen.push_back(leaf.TransformVersion());
    // Reading the middle brings it up to date while the leaf is not asked for its position; the
    // next turn must still reach the leaf.
    EXPECT_EQ(middle.Position(), Vec2(21, 0));
    top.SetRotation(90);
    seen.push_back(leaf.TransformVersion());
    // The leaf lies (1, 1) from the top. A quarter turn makes that (-1, 1), and 20 - 1 = 19.
    EXPECT_NEAR(glm::distance(leaf.Position(), Vec2(19, 1)), 0, 1e-5);

    // Under a parent that has hardly moved, its version still goes on rather than back.
    for (SceneObject* parent : {&Build("{}"), &top}) {
        leaf.SetParent(parent);
        seen.push_back(leaf.TransformVersion());
    }
    // A version that skipped or stood still would show here with the index of the step.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 1] + 1) << i;
}

TEST_F(SceneTest, AHeldSceneWakesOnlyWhenReleasedAndKeptObjectsOutlastIt) {
    WriteAsset("scenes/Next.yaml", "children: [{name: next, Witness: {}}]");
    // Disabled, so that its destruction is the one call it adds after Take below.
    const Ref old = Build("{name: old, Witness: {enabled: false}}");
    const Ref kept = Build("{name: kept}");
    Scenes::KeepAcrossLoads(*kept);
    Scenes::Loaded().Add([](const std::string& name, LoadMode) { Witness::calls.push_back(name + " loaded"); });
    Take();

    const auto load = Scenes::Load("Next");
    // Must be set before a frame runs, or the scene could activate at once.
    load->allowActivation = false;
    RunFrames(5);
    EXPECT_EQ(load->progress, SceneOperation::kHeld);
    EXPECT_THAT(Take(), testing::IsEmpty());

    load->allowActivation = true;
    RunFrames(1);
    // The old scene is gone before the new one wakes, and listeners hear of the load after that.
    EXPECT_THAT(Take(), ElementsAre("old.OnDestroy", "next.Awake", "next.OnEnable", "Next loaded"));
    EXPECT_TRUE(load->isDone && kept && !old);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
}

TEST_F(SceneTest, ABrokenSceneLeavesTheLoadedOneRunning) {
    WriteAsset("scenes/Broken.yaml", "children:\n  - Nonsense: {}");
    const Ref old = Build("{name: old}");
    const LogCapture log;
    const auto load = Scenes::Load("Broken");
    RunFrames(1);

    EXPECT_EQ(TakeEscapedExceptions(), 1);
    // The file is faulty, so the load fails before anything of the old scene is destroyed.
    EXPECT_TRUE(load->failed && old);
    EXPECT_TRUE(log.Contains("assets/scenes/Broken.yaml:2"));
}

}  // namespace
}  // namespace vantry
