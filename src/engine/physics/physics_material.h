#pragma once

#include "engine/scene/fields.h"

namespace vantry {

/// How a surface grips and bounces. A contact takes the geometric mean of the two frictions, so that a frictionless
/// surface drags nothing along, and the greater bounciness.
struct PhysicsMaterial {
    float friction = 0.4f;
    float bounciness = 0;

    void Describe(Fields& fields) {
        fields("friction", friction);
        fields("bounciness", bounciness);
    }
    friend bool operator==(const PhysicsMaterial&, const PhysicsMaterial&) = default;
};

}  // namespace vantry
