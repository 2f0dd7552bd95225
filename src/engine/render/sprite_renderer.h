#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace vantry {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

/// Draws a sprite with its pivot on the object.
class SpriteRenderer final : public Renderer {
public:
    Sprite sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// The size in world units. A side that is zero keeps the sprite's own.
    Vec2 size{0};
    Blend blend = Blend::Normal;
    /// A look shared with other renderers. It is given by code, so a clone has none.
    std::shared_ptr<Material> material;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    Rect LocalBounds() const override { return Flip().Bounds(Unflipped()); }

private:
    Affine Flip() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}}; }
    Rect Unflipped() const;
};

}  // namespace vantry
