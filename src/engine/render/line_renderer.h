#pragma once

#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace vantry {

/// Draws a band through points given in its object's coordinates.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec2> points;
    float width = 0.1f;
    /// From the first point to the last.
    Gradient gradient{{Color::White()}};
    /// Drawn lying along the line; the empty sprite gives plain colour.
    Sprite sprite;
    /// How many times the sprite is laid from end to end.
    float repeats = 1;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    Rect LocalBounds() const override;
};

}  // namespace vantry
