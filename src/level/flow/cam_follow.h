#pragma once

#include "engine/scene/component.h"

namespace vantry {

class Camera;

/// At the end of a level, closes the camera in on someone and settles the end panel to its size.
class CamFollow final : public Component {
public:
    Ref<SceneObject> objectToFollow;
    Ref<Camera> _myCam;
    /// The share of the way that is covered per second.
    float speed = 2;
    /// The orthographic size that the camera ends at.
    float camSize = 2.5f;
    bool beginFollow = false;
    Ref<SceneObject> PanelWin;

    void Describe(Fields& fields) override;
    void Update() override;
};

}  // namespace vantry
