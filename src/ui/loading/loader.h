#pragma once

#include "engine/core/enum_names.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/loading/load_complete.h"
#include "ui/loading/load_work.h"
#include "ui/loading/loader_utility.h"

namespace vantry {

class Canvas;
class Image;

namespace Kestrune::Loading {

/// How progress is shown.
enum class ELoadingType {
    /// The bar follows the real load, and nothing waits for it.
    Async = 0,
    /// The bar is timed: it creeps while the work runs and then fills, and the load waits until it is full.
    Fake = 1,
};

/// How the screen ends: see `LoadInstantComplete` and `LoadAnyKeyComplete`.
enum class ECompleteType { Instant = 0, AnyKey = 1 };

/// Loads a scene behind a loading screen with a cover, a bar and tips, and holds it back until the waiting is over.
/// The cover can fade away over the new scene only if the loader is kept across loads.
class Loader final : public Component, public ILoading {
public:
    ELoadingType loadingType = ELoadingType::Fake;
    ECompleteType completeType = ECompleteType::Instant;
    /// The seconds that a fake bar takes to fill; for a real one, how briskly it follows the load.
    float value = 3;
    /// Alpha a second: of the cover once the scene is released, and of the other fades.
    float fadeInSpeed = 2;
    float fadeOutSpeed = 2;

    bool isTip = false;
    /// Seconds that a tip stays fully shown.
    float timePerTip = 1.5f;
    float tipFadeSpeed = 2;
    Ref<Label> tipText;

    bool isProcessBar = false;
    Ref<Image> processBar;
    bool isDisplayTextProcess = false;
    Ref<Label> processText;
    std::string processTemplate = "Loading {0}%";
    /// Holds the bar and its text.
    Ref<CanvasGroup> canvasGroupProcessBar;
    /// Seconds from the end of the waiting until the bar starts to fade.
    float timeFadeProcessBar = 0.2f;

    /// The prompt and the button of the `AnyKey` ending.
    std::optional<LoadAnyKeyComplete> _loadComplete;
    /// The screen: on while loading, off after the release. Required.
    Ref<SceneObject> rootUi;
    /// The full-screen cover. Required.
    Ref<CanvasGroup> fadeImageCanvas;
    /// The canvas that contains the loading bar.
    Ref<Canvas> canvasLoading;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override { UpdatePerFrame(); }

    /// Starts to load `scene`, and perhaps `subScene` beside it. A failure is logged and leaves the scene held.
    /// `onSceneLoaded`, if given, hears of this and of every later load until the returned registration is disposed.
    Subscription Load(std::string scene, SceneLoadedCallback onSceneLoaded, LoadWork work = {});
    Subscription Load(std::string scene, LoadMode mode, SceneLoadedCallback onSceneLoaded, LoadWork work = {});
    Subscription Load(std::string scene, std::string subScene, SceneLoadedCallback onSceneLoaded, LoadWork work = {});
    Subscription Load(std::string scene, LoadMode mode, std::string subScene, SceneLoadedCallback onSceneLoaded,
                      LoadWork work);

    /// Unloads a scene and then does the work, without showing the screen.
    void UnLoad(std::string scene, LoadWork work = {});

    /// Sets the texts that later loads choose their tips from.
    void InitializeTips(std::vector<std::string> tips) { tips_ = std::move(tips); }

    /// The running fade of the cover or of the bar.
    Subscription DisposableFadeOut() const { return fadeOut_; }

    bool IsTip() const override { return isTip; }
    void SetActiveTip(bool state) override;
    bool IsProcessBar() const override { return isProcessBar; }
    Ref<Label> TipText() const override { return tipText; }
    Ref<CanvasGroup> CanvasGroupProcessBar() const override { return canvasGroupProcessBar; }
    float TimeFadeProcessBar() const override { return timeFadeProcessBar; }
    ILoadComplete& LoadComplete() override;
    void LoadNextScene() override;
    Routine FadeOutCanvas(Ref<CanvasGroup> alpha, float delay) override;
    void FadeOutProcessBar() override;
    Subscription DisposableTips() const override { return tipFade_; }
    Subscription DisposableWaitTips() const override { return tipWait_; }
    Subscription DisposableNextScene() const override { return release_; }

private:
    /// Runs `routine` in place of the one that `slot` holds.
    void Replace(Subscription& slot, Routine routine);

    // The load, in loader.cpp.
    Routine RunLoad(std::string scene, LoadMode mode, std::string subScene, LoadWork work);
    void SetupLoad(std::string scene, LoadMode mode);
    /// Also loads `subScene` beside it, held likewise.
    void SetupLoadSubType(std::string scene, LoadMode mode, std::string subScene);
    void StartAsyncOperation(std::string scene, LoadMode mode);
    void SubStartAsyncOperation(std::string subScene);
    Routine PauseFor(LoadWork work);
    void OnFinish();
    /// The ending, unless it has come already.
    void OnCompleteWait();
    /// The same, and then the scene loaded beside may activate.
    void OnCompleteWaitAllSubType();
    void Clear() { finishLoad_ = false; }
    Routine LoadNextSceneIe();
    void Dispose();

    // The screen, in loader_screen.cpp.
    void InitializeLoadComplete();
    void SetupUi();
    void UpdatePerFrame();
    void UpdateUi();
    void ShowProgressText();
    Routine StartFakeLoading();
    Routine FadeInCanvas(Ref<CanvasGroup> alpha, float delay);
    Routine TipsLoop();
    Routine WaitNextTip(float t);

    LoadInstantComplete instantComplete_;
    std::shared_ptr<SceneOperation> operation_;
    std::shared_ptr<SceneOperation> subOperation_;
    Subscription load_, work_, release_, fadeOut_, tipFade_, tipWait_;

    std::vector<std::string> tips_;
    /// The progress shown; a fake bar may end a little above 1.
    float lerpValue_ = 0;
    /// The bar and the tips move by this much time a frame, so a slow frame cannot make them jump.
    float deltaTimeUnscale_ = 0.02f;
    /// The work is still running.
    bool pause_ = false;
    bool finishLoad_ = false;
    /// The last tip has faded out, so the next half of the cycle brings a new one in.
    bool isTipFadeOut_ = true;
};

}  // namespace Kestrune::Loading
}  // namespace vantry

// Stored as plain numbers; the readers say what a number without a name does.
namespace vantry {
template <>
inline constexpr bool kEnumTakesAnyNumber<Kestrune::Loading::ELoadingType> = true;
template <>
inline constexpr bool kEnumTakesAnyNumber<Kestrune::Loading::ECompleteType> = true;
}  // namespace vantry
