#pragma once

#include <vector>

#include "engine/physics/convex.h"

namespace vantry {

/// Cuts an outline of either winding, concave or not, into few convex pieces that cover it exactly.
/// Gives nothing for an outline that crosses itself or encloses no area.
std::vector<Convex> Decompose(std::vector<Vec2> outline);

}  // namespace vantry
