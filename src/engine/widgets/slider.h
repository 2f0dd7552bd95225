#pragma once

#include "engine/widgets/track_control.h"

namespace vantry {

/// Picks a number in a range with a handle that follows the finger.
class Slider final : public TrackControl {
public:
    /// A child that is stretched from the start of the track to the handle.
    Ref<UiRect> fill;

    void Describe(Fields& fields) override;
    void LateUpdate() override;

    float Value() const { return value_; }
    /// Keeps it within the range, and raises `onValueChanged` if it changes.
    void SetValue(float value);

    /// The value as a fraction of the range; 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue_, maxValue_, fraction)); }

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetMinValue(float value);
    void SetMaxValue(float value);

private:
    void OnTrack(float fraction) override { SetNormalizedValue(fraction); }

    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
};

}  // namespace vantry
