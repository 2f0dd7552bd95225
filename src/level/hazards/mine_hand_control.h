#pragma once

#include "level/flow/level_object.h"
#include "level/hazards/items.h"

namespace vantry {

/// A lever. Any figure, item or cannon trips it, once, and it sets off the mines that answer to it.
class MineHandControl final : public LevelObject, public IMapObject {
public:
    int leverID = 0;
    Ref<SceneObject> handleRotRoot;
    /// Where the handle ends up, in degrees.
    float activateAngle = 30;

    bool IsActivated = false;

    void Describe(Fields& fields) override;

    /// Throws the handle; the mines explode when it arrives.
    void Activate();

private:
    void OnTriggerEnter(Collider& other) override;

    void SetOffMines();
};

}  // namespace vantry
