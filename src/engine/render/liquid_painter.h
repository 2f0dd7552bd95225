#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/render/gradient.h"

namespace vantry {

class DrawList;

/// The look of a liquid or a gas. The defaults are water.
struct LiquidStyle {
    /// The radius of a particle; at rest they stand about twice this apart.
    float radius = 0.07f;
    /// From the surface down to `depth`. For a gas, from its light billows to their creases.
    Gradient fill{{{0.44f, 0.82f, 1}, {0.18f, 0.53f, 0.91f}}};
    float depth = 1;
    Color rim{0.84f, 0.96f, 1};
    Color bubbles{1, 1, 1, 0.4f};
    /// Light cast on the surroundings; its alpha is the strength.
    Color glow = Color::Clear();
    /// A cloud with no surface, rim or bubbles.
    bool soft = false;
};

/// Draws particles as one smooth body. `time`, in seconds, moves the bubbles and billows.
void PaintLiquid(DrawList& list, std::span<const Vec2> particles, const LiquidStyle& style, double time);

}  // namespace vantry
