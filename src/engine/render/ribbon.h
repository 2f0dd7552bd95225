#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace vantry {

class DrawList;

struct RibbonPoint {
    Vec2 position{};
    float width = 0;
    Color color{};
};

/// Draws a band through points. The sprite's width runs along it `repeats` times, the same share on every segment,
/// so that the pattern sticks to a line that stretches. The empty sprite gives plain colour with smooth edges.
void DrawRibbon(DrawList& list, std::span<const RibbonPoint> points, const Sprite& sprite = {}, float repeats = 1);

}  // namespace vantry
