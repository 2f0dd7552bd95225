#pragma once

#include "engine/widgets/track_control.h"

namespace vantry {

/// Picks a position from 0 to 1 with a handle that is as long as the share of the content on show.
class ScrollBar final : public TrackControl {
public:
    /// The handle's length, as a fraction of the track.
    float size = 0.2f;
    /// With two or more, the value keeps to that many evenly spaced positions.
    int numberOfSteps = 0;

    void Describe(Fields& fields) override;
    void LateUpdate() override;

    float Value() const;
    /// Raises `onValueChanged` if this changes the value.
    void SetValue(float value);

private:
    void OnTrack(float fraction) override;

    float value_ = 0;
};

}  // namespace vantry
