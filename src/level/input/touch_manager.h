#pragma once

#include "engine/scene/component.h"

namespace vantry {

class Camera;
class TrailRenderer;

/// The player's hand in a level: a press or a swipe pulls pins and cuts ropes, and leaves a trail.
class TouchManager final : public Component {
public:
    /// The layers that can be touched.
    LayerMask lmTouch;
    Ref<Camera> thisCamera;
    /// The trail to copy, when the scene gives none.
    Ref<TrailRenderer> slicerPrefab;
    Ref<TrailRenderer> _trail;

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    void MoveTrailToCursor(Vec2 screenPosition);

private:
    void Press(Vec2 screenPosition);
    void Hold(Vec2 screenPosition);
    void Release();

    /// The pointer was pressed in play and is still held.
    bool cutOn_ = false;
    /// Where in the world it was in the last frame.
    Vec2 oldMouse_{0};
};

}  // namespace vantry
