#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace vantry {

class TrailRenderer;

/// A trail that follows a finger and, once activated, cuts the ropes in its way.
class FingerSlicer final : public Component {
public:
    Ref<TrailRenderer> trail;
    LayerMask ropeLayer;
    float fingerRadius = 0.1f;
    /// Cutting is switched on.
    bool isActivated = false;
    /// A finger is down and moving the slicer.
    bool isSlicing = false;

    void Describe(Fields& fields) override;

    void Activate() { isActivated = true; }
    void Deactivate() { isActivated = false; }
    void StartSlicing();
    void StopSlicing();

    /// Goes to `position`, slicing on the way if `overrideSlicing` or, without it, `isSlicing` says so.
    void MoveTo(Vec2 position, std::optional<bool> overrideSlicing = {});
    /// Goes to `position`, and cuts the first rope on the way if it is activated.
    void SliceTo(Vec2 position);
};

}  // namespace vantry
