#include "ui/loading/loader.h"

#include <atomic>
#include <thread>

#include "engine/input/input.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "support/engine_test.h"
#include "ui/components.h"
#include "ui/loading/image_clamp.h"

namespace vantry::Kestrune::Loading {
namespace {

using testing::ElementsAre;

class LoaderTest : public EngineTest {
protected:
    void SetUp() override {
        RegisterUiComponents(Service<ComponentRegistry>());
        WriteAsset("scenes/Next.yaml", "children: [{name: arrived}]");
        WriteAsset("scenes/Extra.yaml", "children: [{name: extra}]");
    }

    void Make(const std::string& settings = "", bool afterAFrame = true) {
        if (afterAFrame) RunFrames(1);
        SceneObject& top = Build(fmt::format(R"(
            Canvas: {{}}
            Loader: {{rootUi: screen, fadeImageCanvas: cover, isProcessBar: true, processBar: bar, tipText: tip,
                      canvasGroupProcessBar: bar, isDisplayTextProcess: true, processText: percent, {}}}
            children:
              - name: screen
                active: false
                children:
                  - {{name: bar, Image: {{}}, CanvasGroup: {{}}, children: [{{name: percent, Label: {{}}}}]}}
                  - {{name: tip, Label: {{color: "#ffffff00"}}}}
                  - {{name: prompt}}
                  - {{name: cover, CanvasGroup: {{}}}}
                  - {{name: detect, Button: {{interactable: false}}}}
        )",
                                             settings));
        Scenes::KeepAcrossLoads(top);
        loader = top.GetComponent<Loader>();
    }

    static bool Arrived() { return Scenes::FindActive("arrived"); }
    float Bar() const { return loader->processBar->fillAmount; }

    int FramesUntil(const std::function<bool()>& condition) {
        const auto start = Time::FrameCount();
        EXPECT_TRUE(RunUntil(condition, 60));
        return static_cast<int>(Time::FrameCount() - start);
    }

    Ref<Loader> loader;
};

TEST_F(LoaderTest, TheSceneArrivesWhenTheBarIsFullAndThenTheCoverClears) {
    Make();
    std::vector<std::string> loaded;
    const Subscription registration =
        loader->Load("Next", [&](const std::string& scene, LoadMode) { loaded.push_back(scene); });
    EXPECT_TRUE(loader->rootUi->ActiveSelf());
    EXPECT_EQ(loader->processText->text, "Loading 0%");

    RunFrames(91);
    EXPECT_EQ(loader->processText->text, "Loading 50%");
    EXPECT_EQ(loader->fadeImageCanvas->alpha, 0);
    EXPECT_EQ(FramesUntil(Arrived), 90);
    EXPECT_EQ(loader->processText->text, "Loading 100%");
    EXPECT_EQ(loader->canvasGroupProcessBar->alpha, 0);
    EXPECT_GT(loader->fadeImageCanvas->alpha, 0.9f);
    EXPECT_NEAR(FramesUntil([&] { return !loader->rootUi->ActiveSelf(); }), 30, 1);

    LoaderUtility::LoadAsync("Extra");
    RunFrames(1);
    LoaderUtility::UnRegisterOnLoaded(registration);
    LoaderUtility::LoadAsync("Next");
    RunFrames(1);
    EXPECT_THAT(loaded, ElementsAre("Next", "Extra"));
}

TEST_F(LoaderTest, TheFakeBarCreepsAndHoldsWhileATaskRuns) {
    Make();
    const Future<> task;
    loader->Load("Next", nullptr, std::vector{task});
    int frames = -1;  // The bar shows each step a frame later.
    for (const auto& mark : {std::pair{0.32f, 288}, {0.5f, 677}, {0.8f, 1973}, {0.95f, 2783}}) {
        frames += FramesUntil([&] { return Bar() >= mark.first; });
        EXPECT_NEAR(frames, mark.second, 3);
    }
    RunFor(5);
    EXPECT_EQ(loader->processText->text, "Loading 95%");
    EXPECT_FALSE(Arrived());
    task.Complete();
    EXPECT_NEAR(FramesUntil(Arrived), 10, 1);
}

TEST_F(LoaderTest, ALoaderThatWakesBeforeTheFirstFrameStillFinishes) {
    Make("", false);
    loader->Load("Next", nullptr);
    EXPECT_EQ(FramesUntil(Arrived), 151);
}

TEST_F(LoaderTest, ARealBarFollowsTheLoadAndWaitsOnlyForTheWork) {
    Make("loadingType: Async");
    const Future<> task;
    loader->Load("Next", nullptr, std::vector{task});
    RunFrames(15);
    EXPECT_NEAR(Bar(), 0.515f, 0.005f);
    task.Complete();
    EXPECT_EQ(FramesUntil(Arrived), 1);

    std::atomic<std::thread::id> worker = std::this_thread::get_id();
    loader->Load("Extra", nullptr, {[&] { worker = std::this_thread::get_id(); }});
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Extra"; }));
    EXPECT_NE(worker.load(), std::this_thread::get_id());
}

TEST_F(LoaderTest, AFailedActionOrSceneLeavesTheScreenUp) {
    const LogCapture log;
    Make();
    loader->Load("Next", nullptr, {[] { throw std::runtime_error("no luck"); }});
    RunFor(10);
    EXPECT_TRUE(log.Contains("no luck"));
    EXPECT_FALSE(Arrived());

    loader->Load("Missing", nullptr);
    RunFor(10);
    EXPECT_TRUE(loader->rootUi->ActiveSelf());
    EXPECT_EQ(TakeEscapedExceptions(), 2);
}

TEST_F(LoaderTest, TheAnyKeyEndingWaitsForATapAndKeepsTheSubScene) {
    Make("completeType: AnyKey, _loadComplete: {objectAnyKey: prompt, detect: detect}");
    const auto tap = [&] {
        Service<Input>().PostTap({270, 480});
        RunFrames(3);
    };
    loader->Load("Next", "Extra", nullptr);
    tap();
    EXPECT_NEAR(FramesUntil([] { return Scenes::FindActive("prompt") != nullptr; }), 181 + 15 - 3, 1);
    RunFor(2);
    EXPECT_EQ(loader->canvasGroupProcessBar->alpha, 0);
    EXPECT_FALSE(Arrived());

    tap();
    EXPECT_TRUE(Arrived());
    EXPECT_TRUE(Scenes::FindActive("extra"));
    EXPECT_FALSE(Scenes::FindActive("prompt"));
    const float cover = loader->fadeImageCanvas->alpha;
    tap();
    EXPECT_LT(loader->fadeImageCanvas->alpha, cover);

    std::atomic<bool> done = false;
    loader->UnLoad("Extra", {[&] { done = true; }});
    EXPECT_TRUE(RunUntil([&] { return done.load(); }));
    EXPECT_FALSE(Scenes::FindActive("extra"));
}

TEST_F(LoaderTest, TipsComeAndGoUntilTheLoadEnds) {
    Make("isTip: true");
    const Label& tip = *loader->tipText;
    const Future<> task;
    loader->InitializeTips({"Water cools lava."});
    loader->Load("Next", nullptr, std::vector{task});
    EXPECT_EQ(tip.text, "Water cools lava.");
    EXPECT_NEAR(FramesUntil([&] { return tip.color.a == 1; }), 30, 1);
    EXPECT_NEAR(FramesUntil([&] { return tip.color.a < 1; }), 90, 1);
    EXPECT_NEAR(FramesUntil([&] { return tip.text.empty(); }), 30, 1);
    EXPECT_NEAR(FramesUntil([&] { return !tip.text.empty(); }), 45, 1);

    task.Complete();
    FramesUntil(Arrived);
    EXPECT_FALSE(tip.Object().ActiveSelf());
    EXPECT_TRUE(loader->DisposableTips().IsDisposed() && loader->DisposableWaitTips().IsDisposed());
}

TEST_F(LoaderTest, ABackgroundScrollsInGameTime) {
    const std::pair<const char*, Vec2> cases[] = {{"Left", {1, 0}}, {"Right", {-1, 0}}, {"Up", {0, -1}},
                                                  {"Down", {0, 1}}, {"7", {0, 1}},      {"-1", {0, 1}}};
    for (const auto& [direction, moved] : cases) {
        const auto yaml = fmt::format("{{RawImage: {{}}, ImageClamp: {{speed: 0.5, eDirection: {}}}}}", direction);
        const Rect& window = Build(yaml).Require<RawImage>().uvRect;
        Time::SetScale(2);
        RunFrames(60);
        EXPECT_LT(glm::distance(window.min, moved), 1e-4f) << direction;
        EXPECT_LT(glm::distance(window.Size(), Vec2(1)), 1e-4f);
    }
}

}  // namespace
}  // namespace vantry::Kestrune::Loading
