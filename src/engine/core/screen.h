#pragma once

#include "engine/core/math.h"

/// The surface that the game is shown on, whether or not anything draws it. Screen positions are in pixels from the
/// bottom-left corner, with y upward.
namespace vantry::Screen {

Vec2 Size();

/// Called when the window changes.
void Resize(Vec2 size);

}  // namespace vantry::Screen
