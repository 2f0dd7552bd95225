#pragma once

#include "engine/core/enum_names.h"

#include <array>

#include "engine/widgets/ui_rect.h"
#include "foundation/reactive/tense.h"
#include "ui/progress/progress_motions.h"

namespace vantry::Kestrune::Panelkit {

/// Where a bar grows from. `LeftToRight` and `DownToUp` start empty, the others full.
enum class BarDirections { LeftToRight = 0, RightToLeft = 1, UpToDown = 2, DownToUp = 3 };

/// A progress bar, as its display mode sees it.
class IProgress {
public:
    /// The changes of the value: one tagged `Do` is led by the foreground bar, one tagged `Did` by the delayed bar.
    virtual const Fluxtide::TenseSubject<float>& Progress() const = 0;
    virtual float Current() const = 0;
    virtual void SetCurrent(float value) = 0;
    virtual float Min() const = 0;
    virtual float Max() const = 0;
    virtual BarDirections Direction() const = 0;
    /// Either bar may be null.
    virtual UiRect* ForegroundBar() const = 0;
    virtual void SetForegroundBar(UiRect* bar) = 0;
    virtual UiRect* DelayedBar() const = 0;
    virtual void SetDelayedBar(UiRect* bar) = 0;
    virtual IMotionProgressBar* MotionForegroundBar() = 0;
    virtual IMotionProgressBar* MotionDelayedBar() = 0;

protected:
    ~IProgress() = default;
};

/// A way of showing a value on the bars.
class IProgressMode {
public:
    /// Foreground `Did`, foreground `Do`, delayed `Did`, delayed `Do`.
    using Subscriptions = std::array<Subscription, 4>;

    virtual ~IProgressMode() = default;

    /// Puts the bars in their start state and has them follow the value. Dispose the subscriptions before this mode or
    /// `progress` goes.
    virtual Subscriptions Initialized(IProgress& progress) = 0;
};

/// What the display modes share: which bar leads a change, and which follows it after a delay.
class TweenedProgressMode : public IProgressMode {
public:
    Subscriptions Initialized(IProgress& progress) final;

protected:
    /// Puts a bar in the state that shows `fraction`, which is 0 or 1.
    virtual void Start(const IProgress& progress, UiRect& bar, float fraction) const = 0;
    /// Plays a bar from its present state to the one that shows `fraction`.
    virtual Subscription Move(const IProgress& progress, UiRect& bar, float fraction,
                              Glidework::Motion shape) const = 0;
};

/// Stretches the bars.
class ProgressScale final : public TweenedProgressMode {
    void Start(const IProgress& progress, UiRect& bar, float fraction) const override;
    Subscription Move(const IProgress& progress, UiRect& bar, float fraction, Glidework::Motion shape) const override;
};

/// Fills the bars' images.
class ProgressFillAmount final : public TweenedProgressMode {
    void Start(const IProgress& progress, UiRect& bar, float fraction) const override;
    Subscription Move(const IProgress& progress, UiRect& bar, float fraction, Glidework::Motion shape) const override;
};

/// Slides the bars in, behind a mask.
class ProgressPosition final : public TweenedProgressMode {
    void Start(const IProgress& progress, UiRect& bar, float fraction) const override;
    Subscription Move(const IProgress& progress, UiRect& bar, float fraction, Glidework::Motion shape) const override;
};

}  // namespace vantry::Kestrune::Panelkit

// Stored as plain numbers; the readers say what a number without a name does.
namespace vantry {
template <>
inline constexpr bool kEnumTakesAnyNumber<Kestrune::Panelkit::BarDirections> = true;
}  // namespace vantry
