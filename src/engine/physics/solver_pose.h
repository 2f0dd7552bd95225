#pragma once

#include <box2d/box2d.h>

#include "engine/physics/solver.h"

namespace vantry {

// Inline, because every step reads each body's pose several times.
inline Pose Solver::PoseOf(const b2Body& body) {
    return {{body.GetPosition().x, body.GetPosition().y}, Degrees(body.GetAngle())};
}

}  // namespace vantry
