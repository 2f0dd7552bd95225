/*
 * Turns the size of a change in value into a timed motion for one bar. Both kinds of motion get
 * their seconds from the shared settings and differ in the shape they play over that time.
 */
#include "ui/progress/progress_motions.h"

#include "tween/motions.h"

namespace vantry::Kestrune::Panelkit {

float ProgressHelper::CaculateDuration(float value, float oneUnitValue, float percentDurationIncrease, float duration) {
    // A unit of 0 or less counts as one whole unit, so `duration` applies as it stands. With the
    // default settings a change of 5 is half a unit and takes 0.1 s, and one of -30 is 3 units, a
    // factor of 1.6, so 0.32 s.
    const float units = oneUnitValue > 0 ? std::abs(value) / oneUnitValue : 1;
    const float factor = units > 1 ? units * percentDurationIncrease / 100 + 1 : units;
    return factor * duration;
}

void ProgressMotion::Describe(Fields& fields) {
    fields("delay", delay);
    fields("duration", duration);
    fields("oneUnitValue", oneUnitValue);
    fields("percentDurationIncrease", percentDurationIncrease);
}

float ProgressMotion::DurationOf(float value) const {
    return ProgressHelper::CaculateDuration(value, oneUnitValue, percentDurationIncrease, duration);
}

void ProgressEase::Describe(Fields& fields) {
    ProgressMotion::Describe(fields);
    fields("ease", ease);
}

Glidework::Motion ProgressEase::Tween(float value) const {
    return Glidework::Easing::Interpolate(ease, DurationOf(value));
}

void ProgressCurve::Describe(Fields& fields) {
    ProgressMotion::Describe(fields);
    fields("curve", curve);
}

Glidework::Motion ProgressCurve::Tween(float value) const {
    return Glidework::TweenMotion::From(curve, DurationOf(value));
}

}  // namespace vantry::Kestrune::Panelkit
