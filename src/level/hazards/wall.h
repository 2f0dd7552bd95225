#pragma once

#include "engine/scene/component.h"

namespace vantry {

/// Swallows the arrows that fly into it.
class Wall final : public Component {
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vantry
