/*
 * Sums a smooth bump around each point into a grid of nodes just large enough to hold them all.
 * The constructor fills the grid once; Slope and Sample then only read it.
 */
#include "engine/render/density_field.h"

namespace vantry {

DensityField::DensityField(std::span<const Vec2> points, float reach, float cell) : cell_(cell) {
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points) bounds = bounds.Joined({point, point});
    // The extra cell keeps border nodes out of reach. A point at 0 with reach 1 and cell 0.5 gets
    // nodes from -1.5 to 1.5, and adds only to those from -1 to 1.
    bounds = bounds.Grown(reach + cell);
    first_ = glm::floor(bounds.min / cell);
    size_ = glm::ivec2(glm::ceil(bounds.max / cell)) - first_ + 1;
    values_.resize(static_cast<std::size_t>(size_.x) * size_.y);

    const float perSquare = 1 / (reach * reach);
    for (const Vec2 point : points) {
        const glm::ivec2 low = glm::ivec2(glm::ceil((point - reach) / cell)) - first_;
        const glm::ivec2 high = glm::ivec2(glm::floor((point + reach) / cell)) - first_;
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 offset = Position({x, y}) - point;
                // At half the reach this is 0.75, which adds about 0.42.
                const float nearness = std::max(0.f, 1 - glm::dot(offset, offset) * perSquare);
                values_[Index({x, y})] += nearness * nearness * nearness;
            }
        }
    }
}

Vec2 DensityField::Slope(glm::ivec2 node) const {
    // At the border the node itself replaces its missing neighbour. The difference is not divided
    // by the distance.
    const glm::ivec2 low = glm::max(node - 1, 0);
    const glm::ivec2 high = glm::min(node + 1, size_ - 1);
    return {At({low.x, node.y}) - At({high.x, node.y}), At({node.x, low.y}) - At({node.x, high.y})};
}

float DensityField::Sample(Vec2 position) const {
    const Vec2 place = position / cell_ - Vec2(first_);
    const glm::ivec2 node(glm::floor(place));
    if (node.x < 0 || node.y < 0 || node.x + 1 >= size_.x || node.y + 1 >= size_.y) return 0;
    const Vec2 t = place - Vec2(node);
    const auto row = [&](int y) { return Lerp(At({node.x, y}), At({node.x + 1, y}), t.x); };
    return Lerp(row(node.y), row(node.y + 1), t.y);
}

}  // namespace vantry
