#pragma once

#include "engine/scene/component.h"

namespace vantry {

/// Keeps its object's circle collider under the pointer while that is held, and switched off otherwise.
class MouseColliderController final : public Component {
public:
    Ref<Collider> col;

    void Start() override;
    void Update() override;
};

}  // namespace vantry
