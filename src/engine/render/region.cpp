/*
 * Computes with areas made of polygons minus holes. The constructor gathers the edges of both, and
 * Contains tests a point against the polygons themselves. Boundary cuts every edge where others
 * meet it and keeps the pieces that have the area on exactly one side. Tiled slices the area
 * between those pieces into horizontal strips, each strip into trapezoids, and each trapezoid at
 * the tile columns.
 */
#include "engine/render/region.h"

#include <algorithm>
#include <optional>

namespace vantry {
namespace {

/// Lengths below this are rounding noise.
constexpr float kTolerance = 1e-3f;

// Zero for parallel vectors, positive when b points to the left of a.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Divides by the edge's height, so the edge must not be horizontal. One that passes Spans never
// is.
float XAt(const Segment& edge, float y) {
    return LerpUnclamped(edge.from.x, edge.to.x, (y - edge.from.y) / (edge.to.y - edge.from.y));
}

// An end exactly at y counts as below, so a line through a corner where the outline passes upward
// meets one of its two edges, not both.
bool Spans(const Segment& edge, float y) {
    return (edge.from.y > y) != (edge.to.y > y);
}

// Counts the edges to the right of the point: an odd number means inside, whichever way the
// corners run.
bool Encloses(const Polygon& polygon, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Segment edge{polygon[i], polygon[(i + 1) % polygon.size()]};
        if (Spans(edge, point.y) && XAt(edge, point.y) > point.x) inside = !inside;
    }
    return inside;
}

/// How far along `edge`, from 0 to 1, `other` crosses or touches it.
std::optional<float> Meeting(const Segment& edge, const Segment& other) {
    const Vec2 along = edge.to - edge.from;
    const Vec2 across = other.to - other.from;
    const float turn = Cross(along, across);
    // Parallel edges give no cut, even where they overlap. Such an edge is cut by the other edges
    // that meet it at the overlap's ends.
    if (std::abs(turn) < kTolerance * kTolerance) return std::nullopt;
    const float t = Cross(other.from - edge.from, across) / turn;
    const float u = Cross(other.from - edge.from, along) / turn;
    // The ends of `edge` are left out because Boundary already has 0 and 1 as cuts. `other` gets
    // some slack, so that an edge that merely touches still cuts.
    if (t <= 0 || t >= 1 || u < -kTolerance || u > 1 + kTolerance) return std::nullopt;
    return t;
}

void SortAndThin(std::vector<float>& values, float closest) {
    std::ranges::sort(values);
    values.erase(std::unique(values.begin(), values.end(), [&](float a, float b) { return b - a < closest; }),
                 values.end());
}

/// The part of a convex polygon on one side of a vertical line: the right for a `side` of 1, the left for -1.
Polygon Beside(const Polygon& polygon, float x, float side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        // A corner on the line is kept here, and the strict test below then adds no second copy of
        // it.
        if ((a.x - x) * side >= 0) kept.push_back(a);
        if ((a.x - x) * (b.x - x) < 0) kept.emplace_back(x, LerpUnclamped(a.y, b.y, (x - a.x) / (b.x - a.x)));
    }
    return kept;
}

/// Adds the area between two edges and two heights, which lie in one row of tiles, cut at every column.
void AddTrapezoid(Mesh& mesh, const Segment& left, const Segment& right, float bottom, float top, Vec2 tile) {
    const Polygon shape{
        {XAt(left, bottom), bottom}, {XAt(right, bottom), bottom}, {XAt(right, top), top}, {XAt(left, top), top}};
    // Taken from the middle, since the bottom or top may lie right on a grid line, where rounding
    // could pick the neighbouring row.
    const float row = std::floor((bottom + top) / 2 / tile.y);
    const float end = std::max(shape[1].x, shape[2].x);
    std::vector<MeshVertex> corners;
    // With tiles 1 wide, a shape from x 0.5 to 2.5 is cut into columns 0, 1 and 2.
    for (float column = std::floor(std::min(shape[0].x, shape[3].x) / tile.x); column * tile.x < end; ++column) {
        corners.clear();
        for (const Vec2 corner : Beside(Beside(shape, column * tile.x, 1), (column + 1) * tile.x, -1)) {
            // With a tile of 2 by 2, the corner (5, 3) in column 2 and row 1 gets the uv (0.5,
            // 0.5).
            corners.push_back({corner, corner / tile - Vec2(column, row)});
        }
        mesh.AddFan(corners);
    }
}

}  // namespace

Region::Region(std::vector<Polygon> polygons, std::vector<Polygon> holes)
    : polygons_(std::move(polygons)), holes_(std::move(holes)) {
    for (const auto* group : {&polygons_, &holes_}) {
        for (const Polygon& polygon : *group) {
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const Segment edge{polygon[i], polygon[(i + 1) % polygon.size()]};
                // An edge without length has no direction, and Boundary divides by the length.
                if (edge.from != edge.to) edges_.push_back(edge);
            }
        }
    }
}

bool Region::Contains(Vec2 point) const {
    const auto encloses = [point](const Polygon& polygon) { return Encloses(polygon, point); };
    return std::ranges::any_of(polygons_, encloses) && std::ranges::none_of(holes_, encloses);
}

std::vector<Segment> Region::Boundary() const {
    std::vector<Segment> boundary;
    for (const Segment& edge : edges_) {
        std::vector<float> cuts{0, 1};
        for (const Segment& other : edges_) {
            if (const auto t = Meeting(edge, other)) cuts.push_back(*t);
        }
        const Vec2 along = edge.to - edge.from;
        // Cuts are fractions of the edge, so the tolerance is divided by its length.
        SortAndThin(cuts, kTolerance / glm::length(along));
        const Vec2 aside = Normalized(Vec2(-along.y, along.x)) * kTolerance;
        for (std::size_t i = 1; i < cuts.size(); ++i) {
            const Segment piece{edge.from + along * cuts[i - 1], edge.from + along * cuts[i]};
            const Vec2 middle = (piece.from + piece.to) / 2.f;
            // A seam has the area on both sides and an edge deep in a hole has it on neither, so
            // both go. Where two edges coincide on the outline, each yields its own piece.
            if (Contains(middle + aside) != Contains(middle - aside)) boundary.push_back(piece);
        }
    }
    return boundary;
}

Mesh Region::Tiled(Vec2 tile) const {
    // Between two neighbouring heights no edge ends or crosses another, so the area there is a row of trapezoids.
    const std::vector<Segment> boundary = Boundary();
    // Without heights there would be no lowest and highest to take.
    if (boundary.empty()) return {};
    std::vector<float> heights;
    for (const Segment& edge : boundary) heights.insert(heights.end(), {edge.from.y, edge.to.y});
    const auto [lowest, highest] = std::ranges::minmax(heights);
    // With tiles 1 high, an area from 0.5 to 2.5 is also cut at 1 and 2, so each strip lies in one
    // row as AddTrapezoid requires.
    for (float row = std::ceil(lowest / tile.y); row * tile.y < highest; ++row) heights.push_back(row * tile.y);
    SortAndThin(heights, kTolerance);

    Mesh mesh;
    for (std::size_t i = 1; i < heights.size(); ++i) {
        const float y = (heights[i - 1] + heights[i]) / 2;
        std::vector<Segment> sides;
        // Halfway up a strip no boundary piece ends, so each one clearly passes through or does
        // not.
        std::ranges::copy_if(boundary, std::back_inserter(sides), [y](const Segment& edge) { return Spans(edge, y); });
        std::ranges::sort(sides, {}, [y](const Segment& edge) { return XAt(edge, y); });
        for (std::size_t j = 1; j < sides.size(); ++j) {
            const float left = XAt(sides[j - 1], y);
            const float right = XAt(sides[j], y);
            // Sampled just inside the side: the middle may fall on the seam between two polygons.
            if (right - left > kTolerance && Contains({left + kTolerance, y})) {
                AddTrapezoid(mesh, sides[j - 1], sides[j], heights[i - 1], heights[i], tile);
            }
        }
    }
    return mesh;
}

}  // namespace vantry
