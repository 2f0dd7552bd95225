/*
 * Draws the loading screen: the cover, the bar with its text, and the tips. SetupUi prepares them
 * for a load and starts the first fades, UpdatePerFrame copies lerpValue_ to the widgets, and
 * StartFakeLoading drives that value in fake mode, slowly while pause_ is set. Tips run as a cycle
 * in which TipsLoop and WaitNextTip start each other, so both of their slots must be disposed to
 * end it.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/random/picks.h"
#include "ui/loading/loader.h"

namespace vantry::Kestrune::Loading {
namespace {

constexpr float kSecondsBetweenTips = 0.75f;

/// While the work runs, a fake bar below `limit` moves `slowdown` times slower than its normal pace.
struct Creep {
    float limit;
    float slowdown;
};
// The limits must rise, as the first one above the progress is taken; from the last one on, the
// bar stands still. With a value of 3 and steps that match the frames, the stretch to 0.32 takes
// 0.32 * 3 * 5 = 4.8 seconds instead of about 1.
constexpr Creep kCreeps[] = {{0.32f, 5}, {0.5f, 12}, {0.8f, 24}, {0.95f, 30}};

float CreepingStep(float progress, float normalStep) {
    for (const Creep& creep : kCreeps) {
        if (progress < creep.limit) return normalStep / creep.slowdown;
    }
    return 0;
}

Routine Fade(Ref<CanvasGroup> group, float delay, float target, float speed) {
    if (delay > 0) co_await UnscaledSeconds(delay);
    // MoveTowards lands exactly on the target, so this comparison does end the loop.
    while (group->alpha != target) {
        group->alpha = MoveTowards(group->alpha, target, Time::UnscaledDelta() * speed);
        co_await NextFrame();
    }
}

}  // namespace

void Loader::InitializeLoadComplete() {
    if (completeType == ECompleteType::AnyKey && !_loadComplete) _loadComplete.emplace();
}

// For a completeType number without a name nothing is made here, so this throws unless
// _loadComplete is already set.
ILoadComplete& Loader::LoadComplete() {
    if (completeType == ECompleteType::Instant) return instantComplete_;
    InitializeLoadComplete();
    if (!_loadComplete) throw InvalidOperationError("the loading screen has no completion object");
    return *_loadComplete;
}

void Loader::SetupUi() {
    if (fadeImageCanvas) {
        fadeImageCanvas->alpha = 1;
        // Taking over fadeOut_ also stops a bar fade left from the last load, which would pull
        // down the alpha that is set to 1 below.
        Replace(fadeOut_, FadeOutCanvas(fadeImageCanvas, 0));
    }
    if (isProcessBar && processBar) processBar->fillAmount = 0;
    if (isProcessBar && canvasGroupProcessBar) canvasGroupProcessBar->alpha = 1;
    LoadComplete().Setup();
    ShowProgressText();
    if (isTip && tipText) Replace(tipFade_, TipsLoop());
    rootUi->SetActive(true);
}

void Loader::UpdatePerFrame() {
    if (operation_) UpdateUi();
}

void Loader::UpdateUi() {
    if (loadingType == ELoadingType::Async) {
        // A held scene stops short of full progress by just this much.
        constexpr float kShortfall = 1 - SceneOperation::kHeld;
        // Each frame closes a fixed share of the gap: a step of 0.02 with a value of 3 closes 6
        // percent. A scene held at kHeld gives a target of 1.
        lerpValue_ = Lerp(lerpValue_, operation_->progress + kShortfall, deltaTimeUnscale_ * value);
    }
    if (isProcessBar && processBar) processBar->fillAmount = Clamp01(lerpValue_);
    if (!finishLoad_) ShowProgressText();
}

void Loader::ShowProgressText() {
    if (!isDisplayTextProcess || !processText) return;
    processText->text = Format(processTemplate, std::lround(Clamp01(lerpValue_) * 100));
}

Routine Loader::StartFakeLoading() {
    // The rounding of many small steps must not cost an extra frame.
    constexpr float kFull = 1 - 1e-5f;
    lerpValue_ = 0;
    while (lerpValue_ < kFull || pause_) {
        // A step of 0.02 and a value of 3 give 1/150, so 150 frames fill the bar once no work is
        // running. A value of 0 or less fills it in one.
        const float step = value > 0 ? std::min(deltaTimeUnscale_ / value, 1.0f) : 1;
        lerpValue_ += pause_ ? CreepingStep(lerpValue_, step) : step;
        co_await NextFrame();
    }
}

Routine Loader::FadeOutCanvas(Ref<CanvasGroup> alpha, float delay) {
    return Fade(alpha, delay, 0, fadeOutSpeed);
}

Routine Loader::FadeInCanvas(Ref<CanvasGroup> alpha, float delay) {
    return Fade(alpha, delay, 1, fadeInSpeed);
}

void Loader::FadeOutProcessBar() {
    if (isProcessBar && canvasGroupProcessBar)
        Replace(fadeOut_, FadeOutCanvas(canvasGroupProcessBar, timeFadeProcessBar));
}

void Loader::SetActiveTip(bool state) {
    if (isTip) tipText->Object().SetActive(state);
}

Routine Loader::TipsLoop() {
    if (!tipText || !isTip || tips_.empty()) co_return;

    // A fade that was cut off left the flag and the label's alpha as they were, so the next run
    // goes on from there to the same target.
    const bool comingIn = isTipFadeOut_;
    const float target = comingIn ? 1 : 0;
    if (comingIn) tipText->text = Utility::Util::PickRandom(tips_);
    while (tipText->color.a != target) {
        tipText->SetAlpha(MoveTowards(tipText->color.a, target, deltaTimeUnscale_ * tipFadeSpeed));
        co_await NextFrame();
    }
    if (!comingIn) tipText->text.clear();
    Replace(tipWait_, WaitNextTip(comingIn ? timePerTip : kSecondsBetweenTips));
}

Routine Loader::WaitNextTip(float t) {
    // The flag turns before the wait, so if the tips are stopped during it, the next load begins
    // with the other half of the cycle.
    isTipFadeOut_ = !isTipFadeOut_;
    co_await UnscaledSeconds(t);
    Replace(tipFade_, TipsLoop());
}

}  // namespace vantry::Kestrune::Loading
