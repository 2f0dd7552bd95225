/*
 * Paints a sprite or plain colour into the object's rectangle. `Image::Draw` first fits the
 * rectangle to the sprite's shape if asked, then cuts it to the filled part, and only then chooses
 * between flat, sliced, tiled and stretched drawing. `RawImage::Draw` lays out its repeats one by
 * one under a clip.
 */
#include "engine/widgets/image.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"
#include "engine/widgets/ui_rect.h"

namespace vantry {
namespace {

Rect FittedInside(const Rect& rect, Vec2 shape) {
    // The tighter side decides. A 100 by 50 shape in a 200 by 200 rectangle has ratios 2 and 4, so
    // it becomes 200 by 100, centred.
    const Vec2 ratio = rect.Size() / shape;
    return Rect::Around(rect.Center(), shape * std::min(ratio.x, ratio.y));
}

// Moves only the edge opposite the origin. With x from 0 to 200 and an amount of 0.25, `Left`
// keeps 0 to 50 and `Right` keeps 150 to 200.
Rect FilledPart(Rect rect, FillOrigin origin, float amount) {
    const int axis = origin == FillOrigin::Left || origin == FillOrigin::Right ? 0 : 1;
    const float length = rect.Size()[axis] * amount;
    if (origin == FillOrigin::Left || origin == FillOrigin::Bottom) {
        rect.max[axis] = rect.min[axis] + length;
    } else {
        rect.min[axis] = rect.max[axis] - length;
    }
    return rect;
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("preserveAspect", preserveAspect);
    fields("tiled", tiled);
    fields("artScale", artScale);
    fields("fillAmount", fillAmount);
    fields("fillOrigin", fillOrigin);
}

void Image::Validate() {
    const auto* rect = GetComponent<UiRect>();
    // Only a rectangle whose anchors coincide is sized here; with anchors apart, a `sizeDelta` of
    // zero is kept as authored.
    if (sprite && rect && rect->sizeDelta == Vec2(0) && rect->AnchorMin() == rect->AnchorMax()) SetNativeSize();
}

void Image::SetNativeSize() {
    Object().Require<UiRect>().SetSize(sprite.Size() * artScale);
}

void Image::Draw(DrawList& list) {
    Rect rect = LocalBounds();
    if (color.a <= 0 || fillAmount <= 0 || !list.Shows(rect)) return;
    if (sprite && preserveAspect) rect = FittedInside(rect, sprite.Size());
    const Rect filled = FilledPart(rect, fillOrigin, Clamp01(fillAmount));

    // A sliced bar keeps its round end as it fills; any other picture is uncovered.
    if (!sprite) return list.FillRect(filled, color);
    // Slicing takes precedence over `tiled`, while `preserveAspect` turns it off even for a sprite
    // with borders.
    if (!preserveAspect && sprite.SliceBorders().Any()) return list.DrawSliced(sprite, filled, color, artScale);

    const bool partial = fillAmount < 1;
    // The picture is still drawn at full size and the clip hides the rest, so it does not squash
    // as `fillAmount` falls.
    if (partial) list.PushClip(filled);
    if (tiled) {
        list.DrawTiled(sprite, rect, color, artScale);
    } else {
        list.DrawSprite(sprite, rect, color);
    }
    if (partial) list.PopClip();
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("uvRect", uvRect);
}

void RawImage::Draw(DrawList& list) {
    const Rect rect = LocalBounds();
    const Vec2 span = uvRect.Size();
    // An empty span would divide by zero below.
    if (span.x <= 0 || span.y <= 0 || !list.Shows(rect)) return;

    const Vec2 tile = rect.Size() / span;
    // Whole repeats look alike, so only the fraction matters. For x from 1.25 to 3.25 on a
    // rectangle 200 wide, a tile is 100 wide and 0.25 is skipped. That takes three columns, the
    // first starting 25 left of the rectangle, and the clip trims both ends.
    const Vec2 skipped = glm::fract(uvRect.min);
    const glm::ivec2 tiles(glm::ceil(skipped + span));
    list.PushClip(rect);
    for (int row = 0; row < tiles.y; ++row) {
        for (int column = 0; column < tiles.x; ++column) {
            const Vec2 corner = rect.min + (Vec2(column, row) - skipped) * tile;
            list.DrawSprite(sprite, {corner, corner + tile}, color);
        }
    }
    list.PopClip();
}

}  // namespace vantry
