#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace vantry {

/// The corners of a simple polygon, in either direction.
using Polygon = std::vector<Vec2>;

struct Segment {
    Vec2 from{};
    Vec2 to{};
};

/// The area inside any of some polygons, which may touch and overlap, and outside all of some holes.
class Region {
public:
    Region(std::vector<Polygon> polygons, std::vector<Polygon> holes);

    bool Contains(Vec2 point) const;
    /// The edges that part the area from its outside; seams between polygons are left out.
    std::vector<Segment> Boundary() const;
    /// Triangles that cover the area once, each inside one cell of a grid of `tile` and with that cell's `uv`.
    Mesh Tiled(Vec2 tile) const;

private:
    std::vector<Polygon> polygons_;
    std::vector<Polygon> holes_;
    std::vector<Segment> edges_;
};

}  // namespace vantry
