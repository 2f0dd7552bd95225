#pragma once

#include "engine/core/math.h"

/// The surface that the game is shown on, whether or not anything draws it. Screen positions are in pixels from the
/// bottom-left corner, with y upward.
namespace vantry::Screen {

Vec2 Size();

/// Whether it is shaped like a tablet's: less than one and a half widths high.
inline bool IsSquat() {
    return 2 * Size().y < 3 * Size().x;
}

/// Called when the window changes.
void Resize(Vec2 size);

}  // namespace vantry::Screen
