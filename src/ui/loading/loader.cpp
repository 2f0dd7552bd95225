/*
 * Runs a load from request to release. Load puts RunLoad into load_; this sets up the screen,
 * starts the scene operations held, waits for the work and, in fake mode, for the bar, and then
 * calls the completion object. That object calls LoadNextScene, which lets the scene activate,
 * fades the cover and switches the screen off. Apart from unloading, the routines sit in
 * Subscription slots, so that a new one ends its predecessor.
 */
#include "ui/loading/loader.h"

#include <utility>

#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace vantry::Kestrune::Loading {
namespace {

// The scene stays inactive until allowActivation is set: by LoadNextSceneIe for the main scene, by
// OnCompleteWaitAllSubType for the second.
std::shared_ptr<SceneOperation> LoadHeld(std::string scene, LoadMode mode) {
    auto operation = LoaderUtility::LoadAsync(std::move(scene), mode);
    operation->allowActivation = false;
    return operation;
}

// The actions in the work do not start until the unloading is done.
Routine UnloadThen(std::string scene, LoadWork work) {
    const auto operation = LoaderUtility::UnloadAsync(scene);
    co_await Until([&] { return operation->isDone; });
    co_await LoadWork::Finish(work);
}

}  // namespace

void Loader::Describe(Fields& fields) {
    fields("loadingType", loadingType);
    fields("completeType", completeType);
    fields("value", value);
    fields("fadeInSpeed", fadeInSpeed);
    fields("fadeOutSpeed", fadeOutSpeed);
    fields("isTip", isTip);
    fields("timePerTip", timePerTip);
    fields("tipFadeSpeed", tipFadeSpeed);
    fields("tipText", tipText);
    fields("isProcessBar", isProcessBar);
    fields("processBar", processBar);
    fields("isDisplayTextProcess", isDisplayTextProcess);
    fields("processText", processText);
    fields("processTemplate", processTemplate);
    fields("canvasGroupProcessBar", canvasGroupProcessBar);
    fields("timeFadeProcessBar", timeFadeProcessBar);
    fields("_loadComplete", _loadComplete);
    fields("rootUi", rootUi);
    fields("fadeImageCanvas", fadeImageCanvas);
    fields("canvasLoading", canvasLoading);
}

void Loader::Awake() {
    // Before the first frame there is no step to measure, and a step of 0 would stop the bar for good.
    if (Time::UnscaledDelta() > 0) deltaTimeUnscale_ = Time::UnscaledDelta();
}

void Loader::Start() {
    if (tipText) tipText->Object().SetActive(isTip);
    Object().MoveToLastSibling();
    InitializeLoadComplete();
}

Subscription Loader::Load(std::string scene, SceneLoadedCallback onSceneLoaded, LoadWork work) {
    return Load(std::move(scene), LoadMode::Single, "", std::move(onSceneLoaded), std::move(work));
}

Subscription Loader::Load(std::string scene, LoadMode mode, SceneLoadedCallback onSceneLoaded, LoadWork work) {
    return Load(std::move(scene), mode, "", std::move(onSceneLoaded), std::move(work));
}

Subscription Loader::Load(std::string scene, std::string subScene, SceneLoadedCallback onSceneLoaded, LoadWork work) {
    return Load(std::move(scene), LoadMode::Single, std::move(subScene), std::move(onSceneLoaded), std::move(work));
}

Subscription Loader::Load(std::string scene, LoadMode mode, std::string subScene, SceneLoadedCallback onSceneLoaded,
                          LoadWork work) {
    // The callback is registered before the routine starts, so that it cannot miss this load.
    // Disposing the registration silences the callback but does not stop the load.
    const Subscription registration = LoaderUtility::RegisterOnLoaded(std::move(onSceneLoaded));
    Replace(load_, RunLoad(std::move(scene), mode, std::move(subScene), std::move(work)));
    return registration;
}

void Loader::UnLoad(std::string scene, LoadWork work) {
    Spawn(UnloadThen(std::move(scene), std::move(work)));
}

void Loader::LoadNextScene() {
    Replace(release_, LoadNextSceneIe());
}

void Loader::Replace(Subscription& slot, Routine routine) {
    slot.Dispose();
    slot = Spawn(*this, std::move(routine));
}

Routine Loader::RunLoad(std::string scene, LoadMode mode, std::string subScene, LoadWork work) {
    const bool withSubScene = !subScene.empty();
    if (withSubScene) {
        SetupLoadSubType(std::move(scene), mode, std::move(subScene));
    } else {
        SetupLoad(std::move(scene), mode);
    }
    if (loadingType == ELoadingType::Fake) {
        // The bar cannot fill before the work is done, so waiting for the bar is waiting for both.
        Replace(work_, PauseFor(work));
        co_await NextFrame();
        co_await StartFakeLoading();
    } else {
        co_await PauseFor(work);
    }
    // The engine has logged why; taking the screen away would leave the player looking at nothing.
    if (operation_->failed) co_return;
    if (withSubScene) {
        OnCompleteWaitAllSubType();
    } else {
        OnCompleteWait();
    }
}

void Loader::SetupLoad(std::string scene, LoadMode mode) {
    // What is left of an earlier load must neither end this one nor take its screen away.
    work_.Dispose();
    release_.Dispose();
    subOperation_ = nullptr;

    // The cover goes up before the load begins. Clear is needed because a finishLoad_ left true by
    // the last load would make OnCompleteWait do nothing.
    SetupUi();
    Clear();
    StartAsyncOperation(std::move(scene), mode);
}

void Loader::SetupLoadSubType(std::string scene, LoadMode mode, std::string subScene) {
    // This must come first, because it resets subOperation_; afterwards it would drop the second
    // scene's operation, which OnCompleteWaitAllSubType needs.
    SetupLoad(std::move(scene), mode);
    SubStartAsyncOperation(std::move(subScene));
}

void Loader::StartAsyncOperation(std::string scene, LoadMode mode) {
    operation_ = LoadHeld(std::move(scene), mode);
}

void Loader::SubStartAsyncOperation(std::string subScene) {
    subOperation_ = LoadHeld(std::move(subScene), LoadMode::Additive);
}

Routine Loader::PauseFor(LoadWork work) {
    pause_ = true;
    co_await LoadWork::Finish(work);
    pause_ = false;
}

void Loader::OnFinish() {
    // The flag is set before the completion object is called, since that may ask for the release
    // within the call. From here on UpdateUi leaves the progress text as it stands.
    finishLoad_ = true;
    LoadComplete().OnFinish(*this);
}

void Loader::OnCompleteWait() {
    if (!finishLoad_) OnFinish();
}

void Loader::OnCompleteWaitAllSubType() {
    if (finishLoad_) return;
    OnFinish();
    subOperation_->allowActivation = true;
}

// Puts the cover back to full and fades it by real frame time: at a fadeInSpeed of 2 it takes half
// a second, and a frame of 0.1 seconds takes off 0.2. The clamp lets alpha end at exactly 0.
Routine Loader::LoadNextSceneIe() {
    if (!operation_) throw InvalidOperationError("no scene is being loaded");
    operation_->allowActivation = true;
    fadeImageCanvas->alpha = 1;
    // With its alpha at 0 already, a bar whose fade is still waiting in fadeOut_ has nothing left
    // to fade.
    if (isProcessBar && canvasGroupProcessBar) canvasGroupProcessBar->alpha = 0;
    while (fadeImageCanvas->alpha > 0) {
        fadeImageCanvas->alpha = Clamp01(fadeImageCanvas->alpha - Time::UnscaledDelta() * fadeInSpeed);
        co_await NextFrame();
    }
    Dispose();
}

// This disposes release_, the very routine that calls it, so the call must stay the last step
// there.
void Loader::Dispose() {
    rootUi->SetActive(false);
    for (const Subscription& routine : {tipFade_, tipWait_, release_, fadeOut_}) routine.Dispose();
}

}  // namespace vantry::Kestrune::Loading
