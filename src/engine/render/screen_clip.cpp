/*
 * Clips a triangle list to a rectangle. Cut gives the vertices outcodes, then copies a triangle
 * unchanged, drops it or passes it to CutTriangle, which trims it by one side after another and
 * appends the rest as a fan. The buffers are members, so their capacity is reused from call to
 * call.
 */
#include "engine/render/screen_clip.h"

#include <array>
#include <cmath>

namespace vantry {
namespace {

/// Which sides of an area a point lies beyond, a bit each.
unsigned Outcode(Vec2 point, const Rect& area) {
    // A point exactly on an edge counts as inside. For an area from 0 to 100 on both axes, (120,
    // -5) gives 2 | 4 = 6.
    return (point.x < area.min.x ? 1U : 0U) | (point.x > area.max.x ? 2U : 0U) | (point.y < area.min.y ? 4U : 0U) |
           (point.y > area.max.y ? 8U : 0U);
}

/// One side of the area: the points whose coordinate on `axis` is on the kept side of `bound`.
struct Side {
    int axis;
    float bound;
    bool keepsLess;

    bool Keeps(const DrawList::Vertex& vertex) const {
        // The bound itself is kept, in agreement with Outcode.
        return keepsLess ? vertex.position[axis] <= bound : vertex.position[axis] >= bound;
    }

    /// Where the line from `from` to `to` meets the side, which it crosses.
    DrawList::Vertex Crossing(const DrawList::Vertex& from, const DrawList::Vertex& to) const {
        // The ends lie on different sides of the bound, so the divisor is not zero. From 80 to 120
        // with the bound at 100, t is 0.5.
        const float t = (bound - from.position[axis]) / (to.position[axis] - from.position[axis]);
        DrawList::Vertex vertex{Lerp(from.position, to.position, t), {}, Lerp(from.uv, to.uv, t)};
        // Interpolation may round to just past the bound, so the exact value is put in.
        vertex.position[axis] = bound;
        for (std::size_t i = 0; i < vertex.color.size(); ++i) {
            vertex.color[i] = static_cast<std::uint8_t>(std::lround(Lerp(float(from.color[i]), float(to.color[i]), t)));
        }
        return vertex;
    }
};

/// A triangle cut by the four sides has at most seven corners.
constexpr std::size_t kMostCorners = 7;

}  // namespace

bool ScreenClip::Cut(std::span<const DrawList::Vertex> vertices, std::span<const int> indices, const Rect& area) {
    outcodes_.resize(vertices.size());
    unsigned beyond = 0;
    // Vertices that no triangle uses count here too.
    for (std::size_t i = 0; i < vertices.size(); ++i) beyond |= outcodes_[i] = Outcode(vertices[i].position, area);
    if (beyond == 0) return false;

    // All vertices are copied, even those of dropped triangles, so that the old indices stay
    // valid.
    vertices_.assign(vertices.begin(), vertices.end());
    indices_.clear();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int* corners = &indices[i];
        const unsigned a = outcodes_[corners[0]], b = outcodes_[corners[1]], c = outcodes_[corners[2]];
        if ((a | b | c) == 0) {
            indices_.insert(indices_.end(), corners, corners + 3);
        } else if ((a & b & c) == 0) {
            CutTriangle(vertices, corners, area);
        }
    }
    return true;
}

void ScreenClip::CutTriangle(std::span<const DrawList::Vertex> vertices, const int* corners, const Rect& area) {
    // Three corners, and at most one more for each of the four sides.
    std::array<DrawList::Vertex, kMostCorners> polygon{vertices[corners[0]], vertices[corners[1]],
                                                       vertices[corners[2]]};
    std::size_t count = 3;
    for (const Side side : {Side{0, area.min.x, false}, Side{0, area.max.x, true}, Side{1, area.min.y, false},
                            Side{1, area.max.y, true}}) {
        std::array<DrawList::Vertex, kMostCorners> kept;
        std::size_t keptCount = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const DrawList::Vertex& from = polygon[i];
            const DrawList::Vertex& to = polygon[(i + 1) % count];
            // Adding the kept corner before the crossing keeps the polygon's corners in order.
            if (side.Keeps(from)) kept[keptCount++] = from;
            if (side.Keeps(from) != side.Keeps(to)) kept[keptCount++] = side.Crossing(from, to);
        }
        polygon = kept;
        count = keptCount;
        if (count < 3) return;
    }
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(count));
    // The polygon is convex, so a fan fills it: five corners from index 10 give (10, 11, 12), (10,
    // 12, 13) and (10, 13, 14).
    for (int i = 2; i < static_cast<int>(count); ++i)
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

}  // namespace vantry
