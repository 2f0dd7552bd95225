#pragma once

#include "engine/core/math.h"

/// Lines drawn over the world while developing. They show only in a run with `Environment::debug`.
namespace vantry::DebugDraw {

/// Shows a line for `seconds` of game time, and at least in the present frame. With `depthTest`, whatever has a
/// positive sorting order covers it.
void Line(Vec2 start, Vec2 end, Color color, float seconds, bool depthTest);

}  // namespace vantry::DebugDraw
