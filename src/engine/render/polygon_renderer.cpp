/*
 * Draws an area of polygons minus holes, with an optional outline. The first Draw has a Region cut
 * the area into triangles and find its boundary, and later calls reuse both until SetShape drops
 * them or the tile size differs.
 */
#include "engine/render/polygon_renderer.h"

#include <array>

#include "engine/render/ribbon.h"

namespace vantry {
namespace {

// Without a sprite the tile decides only where triangles are cut.
constexpr Vec2 kPlainTile{100, 100};

}  // namespace

void PolygonRenderer::SetShape(std::vector<Polygon> polygons, std::vector<Polygon> holes) {
    polygons_ = std::move(polygons);
    holes_ = std::move(holes);
    cut_.reset();
}

void PolygonRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite);
    fields("color", color);
    fields("outlineColor", outlineColor);
    fields("outlineWidth", outlineWidth);
    fields("polygons", polygons_);
    fields("holes", holes_);
}

void PolygonRenderer::Draw(DrawList& list) {
    const Vec2 tile = sprite ? sprite.Bounds().Size() : kPlainTile;
    if (!cut_ || cut_->tile != tile) {
        const Region region(polygons_, holes_);
        cut_ = Cut{tile, region.Tiled(tile), region.Boundary()};
    }
    // Written at each draw, so a new colour needs no new cut.
    for (MeshVertex& vertex : cut_->fill.vertices) vertex.color = color;
    cut_->fill.Draw(list, sprite);

    if (outlineWidth <= 0) return;
    for (const auto& [from, to] : cut_->boundary) {
        DrawRibbon(list,
                   std::array<RibbonPoint, 2>{{{from, outlineWidth, outlineColor}, {to, outlineWidth, outlineColor}}});
        // Each boundary piece is a ribbon of its own, and the circles fill the gaps where pieces
        // meet at an angle.
        list.FillCircle(from, outlineWidth / 2, outlineColor);
        list.FillCircle(to, outlineWidth / 2, outlineColor);
    }
}

Rect PolygonRenderer::LocalBounds() const {
    std::optional<Rect> bounds;
    for (const Polygon& polygon : polygons_) {
        // The first corner starts the rectangle, so the origin is not drawn in by mistake.
        for (const Vec2 corner : polygon) bounds = bounds.value_or(Rect{corner, corner}).Joined({corner, corner});
    }
    return bounds.value_or(Rect{});
}

}  // namespace vantry
