#include "foundation/util/rects.h"

#include <algorithm>

#include "engine/core/random.h"

namespace vantry {

Rect ObjectUtils::FromCenter(const Rect&, Vec2 center, Vec2 size) {
    return Rect::Around(center, size);
}

Rect ExtensionEx::Grown(const Rect& r, Vec2 half) {
    return {r.min - half, r.max + half};
}

Rect ExtensionEx::Grown(const Rect& r, float f) {
    return r.Grown(f);
}

namespace Vesk::Common::Util {

std::array<Vec2, 4> GetCorners(const Rect& r) {
    return {r.min, Vec2(r.min.x, r.max.y), r.max, Vec2(r.max.x, r.min.y)};
}

bool Contains(const Rect& r, const Rect& smaller) {
    const auto inside = [&](Vec2 p) { return p.x >= r.min.x && p.x < r.max.x && p.y >= r.min.y && p.y < r.max.y; };
    return inside(smaller.min) && inside(smaller.max);
}

Vec2 Clamp(const Rect& r, Vec2 v) {
    return glm::clamp(v, r.min, r.max);
}

Vec2 InnerLerp(const Rect& r, float x, float y) {
    return {Lerp(r.min.x, r.max.x, x), Lerp(r.min.y, r.max.y, y)};
}

Rect InnerLerp(const Rect& r, float xMin, float yMin, float xMax, float yMax) {
    return {InnerLerp(r, xMin, yMin), InnerLerp(r, xMax, yMax)};
}

Vec2 RandomPosition(const Rect& r) {
    const float x = vantry::Random::Value();
    const float y = vantry::Random::Value();
    return InnerLerp(r, x, y);
}

Rect Scale(const Rect& r, float fx, float fy) {
    return Rect::Around(r.Center(), r.Size() * Vec2(fx, fy));
}

Rect Scale(const Rect& r, float f) {
    return Scale(r, f, f);
}

Rect Normalized(const Rect& r, float fx, float fy) {
    return {r.min / Vec2(fx, fy), r.max / Vec2(fx, fy)};
}

std::vector<Rect> Split(const Rect& rect, int cols, int rows) {
    const glm::ivec2 grid(std::max(1, cols), std::max(1, rows));
    const Vec2 cellSize = rect.Size() / Vec2(grid);
    std::vector<Rect> cells;
    for (int y = 0; y < grid.y; ++y) {
        for (int x = 0; x < grid.x; ++x) {
            const Vec2 corner = rect.min + Vec2(x, y) * cellSize;
            cells.push_back({corner, corner + cellSize});
        }
    }
    return cells;
}

std::vector<std::vector<Rect>> Split2D(const Rect& rect, int cols, int rows) {
    const std::vector<Rect> cells = Split(rect, cols, rows);
    std::vector<std::vector<Rect>> columns(static_cast<std::size_t>(std::max(1, cols)));
    for (std::size_t i = 0; i < cells.size(); ++i) columns[i % columns.size()].push_back(cells[i]);
    return columns;
}

}  // namespace Vesk::Common::Util
}  // namespace vantry
