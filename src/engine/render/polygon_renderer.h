#pragma once

#include <optional>
#include <vector>

#include "engine/render/region.h"
#include "engine/render/renderer.h"

namespace vantry {

/// Fills polygons with a repeating sprite and draws one outline around them all: masonry of any shape.
/// The pattern starts at the object's origin.
class PolygonRenderer final : public Renderer {
public:
    /// The tile; the empty sprite fills with plain colour.
    Sprite sprite;
    Color color;
    Color outlineColor{0.169f, 0.106f, 0.2f};
    /// In world units, centred on the edge; zero for none.
    float outlineWidth = 0.04f;

    /// Sets the area: inside any of `polygons`, which may touch and overlap, and outside all `holes`.
    void SetShape(std::vector<Polygon> polygons, std::vector<Polygon> holes = {});

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    Rect LocalBounds() const override;

private:
    /// The triangles, which are cut at the first draw and again when the shape or the tile changes.
    struct Cut {
        Vec2 tile{};
        Mesh fill;
        std::vector<Segment> boundary;
    };

    std::vector<Polygon> polygons_;
    std::vector<Polygon> holes_;
    std::optional<Cut> cut_;
};

}  // namespace vantry
