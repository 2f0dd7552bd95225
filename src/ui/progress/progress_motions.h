#pragma once

#include <string_view>

#include "tween/animation_curve.h"
#include "tween/easing.h"
#include "ui/stored_choice.h"

namespace vantry::Kestrune::Panelkit {

namespace ProgressHelper {

/// The seconds that a move by `value` takes: in proportion up to one unit, and growing slowly beyond.
float CaculateDuration(float value, float oneUnitValue, float percentDurationIncrease, float duration);

}  // namespace ProgressHelper

/// How one bar moves.
class IMotionProgressBar {
public:
    /// The milliseconds of quiet before the bar follows the other one.
    virtual float Delay() const = 0;
    /// The seconds of a move by one unit.
    virtual float Duration() const = 0;
    virtual float OneUnitValue() const = 0;
    virtual float PercentDurationIncrease() const = 0;
    /// The shape of a move by `value`.
    virtual Glidework::Motion Tween(float value) const = 0;

protected:
    ~IMotionProgressBar() = default;
};

/// The settings that both kinds of motion have.
class ProgressMotion : public IMotionProgressBar {
public:
    float delay = 150;
    float duration = 0.2f;
    float oneUnitValue = 10;
    float percentDurationIncrease = 20;

    float Delay() const final { return delay; }
    float Duration() const final { return duration; }
    float OneUnitValue() const final { return oneUnitValue; }
    float PercentDurationIncrease() const final { return percentDurationIncrease; }

protected:
    ~ProgressMotion() = default;

    void Describe(Fields& fields);
    float DurationOf(float value) const;
};

/// Moves along a named easing curve.
class ProgressEase final : public ProgressMotion {
public:
    static constexpr std::string_view kName = "ProgressEase";

    Glidework::Easing::Type ease = Glidework::Easing::Type::InQuad;

    void Describe(Fields& fields);
    Glidework::Motion Tween(float value) const override;
};

/// Moves along an authored curve. Until that is edited it jumps to the goal.
class ProgressCurve final : public ProgressMotion {
public:
    static constexpr std::string_view kName = "ProgressCurve";

    AnimationCurve curve = AnimationCurve::Linear(0, 1, 1, 1);

    void Describe(Fields& fields);
    Glidework::Motion Tween(float value) const override;
};

using StoredProgressMotion = StoredChoice<IMotionProgressBar, ProgressEase, ProgressCurve>;

}  // namespace vantry::Kestrune::Panelkit
