/*
 * Ends the wait of a loading screen in one of two ways: at once, or on a click of a button. Both
 * first stop the tips and start the bar's fade through the loader, and both lead to its
 * LoadNextScene.
 */
#include "ui/loading/load_complete.h"

#include "engine/widgets/button.h"

namespace vantry::Kestrune::Loading {
namespace {

void PutProgressAway(ILoading& iLoad) {
    iLoad.SetActiveTip(false);
    iLoad.DisposableTips().Dispose();
    iLoad.DisposableWaitTips().Dispose();
    iLoad.FadeOutProcessBar();
}

}  // namespace

void LoadInstantComplete::OnFinish(ILoading& iLoad) {
    PutProgressAway(iLoad);
    iLoad.LoadNextScene();
}

void LoadAnyKeyComplete::Describe(Fields& fields) {
    fields("timeFade", timeFade);
    fields("objectAnyKey", objectAnyKey);
    fields("detect", detect);
}

void LoadAnyKeyComplete::Setup() {
    // After a very quick tap, the prompt must not appear over the scene that is coming in.
    promptTimer_.Dispose();
    if (objectAnyKey) objectAnyKey->SetActive(false);
}

void LoadAnyKeyComplete::OnFinish(ILoading& iLoad) {
    if (objectAnyKey)
        promptTimer_ = After(*objectAnyKey, timeFade, [prompt = objectAnyKey] { prompt->SetActive(true); });
    PutProgressAway(iLoad);

    if (!detect) throw InvalidOperationError("the loading screen waits for a tap but has no button");
    detect->onClick.Add([this, loader = Ref<ILoading>(iLoad)] {
        if (loader) LoadNextScene(*loader);
    });
    detect->interactable = true;
}

// Drops a pending prompt before the release, and then clears the button's handlers, so that the
// next OnFinish does not add a second one to the first.
void LoadAnyKeyComplete::LoadNextScene(ILoading& iLoad) {
    Setup();
    iLoad.LoadNextScene();
    detect->onClick.Clear();
    detect->interactable = false;
}

}  // namespace vantry::Kestrune::Loading
