#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/density_field.h"
#include "engine/render/gradient.h"
#include "engine/render/mesh.h"
#include "engine/render/picture.h"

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

    friend bool operator==(const LiquidStyle&, const LiquidStyle&) = default;
};

/// Draws particles as one smooth body. What it traces through them is kept until they, the style or the scale change,
/// so the frames between two physics steps only copy it and move the bubbles and billows.
///
/// A gas is drawn as a bitmap of samples on its density field, which `this` keeps a texture for from frame to frame.
class LiquidPainter {
public:
    /// `time`, in seconds, moves the bubbles and billows.
    void Paint(DrawList& list, std::span<const Vec2> particles, const LiquidStyle& style, double time);

private:
    /// A haze over a density field, with the density at each of its vertices.
    struct Haze {
        Mesh mesh;
        std::vector<float> densities;
    };

    void Trace(const LiquidStyle& style, float pixel);

    std::vector<Vec2> shown_;
    std::vector<Vec2> traced_;
    LiquidStyle style_;
    float pixel_ = 0;
    bool isTraced_ = false;

    std::optional<DensityField> field_;
    Haze glow_;
    Bitmap cloud_;
    Mesh body_;
    Mesh rim_;
};

}  // namespace vantry
