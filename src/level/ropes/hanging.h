#pragma once

#include "engine/physics/body.h"

namespace vantry {

class Rope;

/// For building a level: adds to `parent` a hook on the ceiling at the world point `ceiling`, a straight rope from it
/// to the point `grip` of `load` (in the load's space, and at its edge), and the attacher that ties the two when they
/// wake.
Rope& HangFromRope(SceneObject& parent, Vec2 ceiling, Body& load, Vec2 grip);

}  // namespace vantry
