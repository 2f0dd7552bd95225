#pragma once

#include "engine/scene/component.h"

namespace vantry {

/// Makes its object pop in from nothing each time it is enabled.
class Zoomer final : public Component {
public:
    float time = 0.35f;
    float delay = 0;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 cachedScale_{1};
};

}  // namespace vantry
