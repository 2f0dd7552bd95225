/*
 * Turns gains and losses into tagged changes on a subject, which the chosen display mode follows
 * to move the bars. `Initialized` has to run first, since it makes the subject, the mode and the
 * subscriptions between them. `Increase` and `Decrease` only send the change and leave `current`
 * as it is; the guards read `current` to cut a step short before sending it.
 */
#include "ui/progress/uni_progress_bar.h"

namespace vantry::Kestrune::Panelkit {
namespace {

std::unique_ptr<IProgressMode> MakeMode(ProgressMode mode) {
    switch (mode) {
        case ProgressMode::LocalScale:
            return std::make_unique<ProgressScale>();
        case ProgressMode::FillAmount:
            return std::make_unique<ProgressFillAmount>();
        case ProgressMode::Position:
            return std::make_unique<ProgressPosition>();
    }
    // Reached by a stored number that has no name, since this enum takes any number.
    throw InvalidOperationError("unknown progress mode");
}

// Stored settings survive if they are of the wanted class; otherwise the motion is replaced by one
// with default settings.
void Prepare(StoredProgressMotion& motion, bool curve) {
    if (curve) {
        motion.Ensure<ProgressCurve>();
    } else {
        motion.Ensure<ProgressEase>();
    }
}

}  // namespace

UniProgressBar::UniProgressBar() {
    foregroundMotion_.Ensure<ProgressEase>();
    delaybarMotion_.Ensure<ProgressEase>();
}

void UniProgressBar::Describe(Fields& fields) {
    fields("current", current);
    fields("max", max);
    fields("direction", direction);
    fields("mode", mode);
    fields("foregroundBar", foregroundBar);
    fields("delayedBar", delayedBar);
    fields("curveForegroundBar", curveForegroundBar);
    fields("curveDelayBar", curveDelayBar);
    fields("hasDelayBar", hasDelayBar);
    fields("_foregroundMotion", foregroundMotion_);
    fields("_delaybarMotion", delaybarMotion_);
}

void UniProgressBar::Initialized(float min, float max) {
    if (std::exchange(isInitialized_, true)) return;
    progress_.emplace();
    // The old subscriptions have to end before `progressMode_` is replaced below, because they
    // must not outlive their mode.
    for (const Subscription& subscription : subscriptions_) subscription.Dispose();
    min_ = min;
    // The bar starts full: `current` is set to the new maximum, not to `min`.
    current = this->max = max;

    progressMode_ = MakeMode(mode);
    Prepare(foregroundMotion_, curveForegroundBar);
    if (hasDelayBar) {
        Prepare(delaybarMotion_, curveDelayBar);
    } else {
        // With nothing held, `MotionDelayedBar` returns null.
        delaybarMotion_.Clear();
    }
    // The mode reads the range, the bars and the motions through `*this`, so they are set up
    // before this call.
    subscriptions_ = progressMode_->Initialized(*this);
    for (const Subscription& subscription : subscriptions_) subscription.AddTo(*this);
}

void UniProgressBar::ResetProgress(float min, float max) {
    isInitialized_ = false;
    Initialized(min, max);
}

const Fluxtide::TenseSubject<float>& UniProgressBar::Progress() const {
    if (!progress_) throw InvalidOperationError(Path() + " has not been initialized");
    return *progress_;
}

void UniProgressBar::Increase(float value) {
    // `Did` lets the delayed bar lead a gain. Without that bar the foreground bar has to lead,
    // hence `Do`.
    Fluxtide::On(Progress(), value, hasDelayBar ? Fluxtide::Tense::Did : Fluxtide::Tense::Do);
}

void UniProgressBar::IncreaseGuard(float value) {
    if (current + value <= max) return Increase(value);
    // At 90 of 100, a gain of 30 is sent as 10; at the maximum nothing is sent.
    if (current < max) Increase(max - current);
}

void UniProgressBar::Decrease(float value) {
    Fluxtide::Do(Progress(), -value);
}

void UniProgressBar::DecreaseGuard(float value) {
    if (current - value >= min_) return Decrease(value);
    if (current > 0) Decrease(current);
}

void UniProgressBarText::Describe(Fields& fields) {
    UniProgressBar::Describe(fields);
    fields("text", text);
}

}  // namespace vantry::Kestrune::Panelkit
