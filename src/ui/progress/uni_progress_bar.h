#pragma once

#include "engine/core/enum_names.h"

#include <memory>
#include <optional>

#include "engine/widgets/label.h"
#include "ui/progress/progress_modes.h"

namespace vantry::Kestrune::Panelkit {

/// How the bars show the value. The numbers are stored in assets.
enum class ProgressMode { LocalScale = 0, FillAmount = 1, Position = 2 };

/// Shows a value on a foreground bar and, optionally, a delayed bar behind it: on a gain the delayed bar runs ahead,
/// and on a loss it lags. Changing the value before `Initialized` is an `InvalidOperationError`.
class UniProgressBar : public Component, public IProgress {
public:
    float current = 0;
    float max = 0;
    BarDirections direction = BarDirections::LeftToRight;
    ProgressMode mode = ProgressMode::LocalScale;
    Ref<UiRect> foregroundBar;
    Ref<UiRect> delayedBar;
    bool curveForegroundBar = false;
    bool curveDelayBar = false;
    bool hasDelayBar = false;

    UniProgressBar();
    void Describe(Fields& fields) override;

    /// Sets the range and the bars' start state. Later calls do nothing.
    void Initialized(float min, float max);
    /// Starts over, with the same range or another.
    void ResetProgress() { ResetProgress(min_, max); }
    void ResetProgress(float min, float max);

    void Increase(float value);
    /// Stops at `Max`.
    void IncreaseGuard(float value);
    void Decrease(float value);
    /// A step that would pass `Min` goes to 0.
    void DecreaseGuard(float value);

    const Fluxtide::TenseSubject<float>& Progress() const final;
    void SetProgress(Fluxtide::TenseSubject<float> progress) { progress_ = std::move(progress); }
    float Current() const final { return current; }
    void SetCurrent(float value) final { current = value; }
    float Min() const final { return min_; }
    void SetMin(float value) { min_ = value; }
    float Max() const final { return max; }
    void SetMax(float value) { max = value; }
    BarDirections Direction() const final { return direction; }
    UiRect* ForegroundBar() const final { return foregroundBar.Get(); }
    void SetForegroundBar(UiRect* bar) final { foregroundBar = bar; }
    UiRect* DelayedBar() const final { return delayedBar.Get(); }
    void SetDelayedBar(UiRect* bar) final { delayedBar = bar; }
    IMotionProgressBar* MotionForegroundBar() final { return foregroundMotion_.Get(); }
    IMotionProgressBar* MotionDelayedBar() final { return delaybarMotion_.Get(); }

private:
    StoredProgressMotion foregroundMotion_;
    StoredProgressMotion delaybarMotion_;

    std::unique_ptr<IProgressMode> progressMode_;
    std::optional<Fluxtide::TenseSubject<float>> progress_;
    float min_ = 0;
    bool isInitialized_ = false;
    IProgressMode::Subscriptions subscriptions_;
};

/// A progress bar with a label, which its user writes.
class UniProgressBarText : public UniProgressBar {
public:
    Ref<Label> text;

    void Describe(Fields& fields) override;
    Label& Text() const { return *text; }
    void SetText(Label* label) { text = label; }
};

}  // namespace vantry::Kestrune::Panelkit

// Stored as plain numbers; the readers say what a number without a name does.
namespace vantry {
template <>
inline constexpr bool kEnumTakesAnyNumber<Kestrune::Panelkit::ProgressMode> = true;
}  // namespace vantry
