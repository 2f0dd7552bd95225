/*
 * Draws a sprite mirrored, stretched and tinted in one of three modes. Draw and LocalBounds both
 * build on Unflipped and Flip, so the reported rectangle matches the drawn one.
 */
#include "engine/render/sprite_renderer.h"

namespace vantry {

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite);
    fields("color", color);
    fields("flipX", flipX);
    fields("flipY", flipY);
    fields("drawMode", drawMode);
    fields("size", size);
    fields("blend", blend);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    // Multiplied on the right, so the art is mirrored about its own pivot before the object's
    // transform applies.
    list.SetTransform(list.Transform() * Flip());
    list.SetBlend(material ? material->shader : blend);
    // The material's texture replaces the art, but size and border scale still come from `sprite`.
    const Sprite& art = material && material->mainTexture ? material->mainTexture : sprite;
    const Color tint = material ? color * material->color : color;
    switch (drawMode) {
        case SpriteDrawMode::Simple:
            list.DrawSprite(art, Unflipped(), tint);
            break;
        case SpriteDrawMode::Sliced:
            list.DrawSliced(art, Unflipped(), tint, 1 / sprite.UnitScale());
            break;
        case SpriteDrawMode::Tiled:
            list.DrawTiled(art, Unflipped(), tint, 1 / sprite.UnitScale());
            break;
    }
    // Leaves the list at normal blending for whatever is drawn next.
    list.SetBlend(Blend::Normal);
}

Rect SpriteRenderer::Unflipped() const {
    if (!sprite) return Rect::Around({0, 0}, size);
    const Rect own = sprite.Bounds();
    // Scaling about the origin keeps the pivot in place. For a sprite 4 wide, a size of (2, 0)
    // halves the width and keeps the height.
    const Vec2 stretch(size.x > 0 ? size.x / own.Width() : 1, size.y > 0 ? size.y / own.Height() : 1);
    return {own.min * stretch, own.max * stretch};
}

}  // namespace vantry
