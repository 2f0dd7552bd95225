#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace vantry {

class FingerSlicer;
struct Finger;

/// Gives the level's slicer to the first finger that comes down outside the interface.
class InputCatcher final : public Component {
public:
    /// The id of the finger that is slicing.
    std::optional<int> currentFinger;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override { FollowFinger({}); }

    /// The slicer of the attempt under way, or null.
    static FingerSlicer* Slicer();

    void OnFingerDown(const Finger& finger);
    void OnFingerUp(const Finger& finger);
    void StartSlicing();
    void StopSlicing();

private:
    void FollowFinger(std::optional<bool> overrideSlicing) const;

    std::vector<ScopedSubscription> subscriptions_;
};

}  // namespace vantry
