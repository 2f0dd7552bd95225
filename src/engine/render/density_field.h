#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace vantry {

/// How thickly points crowd around each node of a grid. The nodes keep their places in the world from frame to
/// frame, so a surface traced through them does not shimmer. Those at the border are always empty.
class DensityField {
public:
    /// Each point adds 1 where it stands, falling smoothly to 0 at `reach`. There must be at least one.
    DensityField(std::span<const Vec2> points, float reach, float cell);

    int Columns() const { return size_.x; }
    int Rows() const { return size_.y; }
    float Cell() const { return cell_; }
    Rect Bounds() const { return {Position({0, 0}), Position(size_ - 1)}; }

    std::size_t Index(glm::ivec2 node) const { return static_cast<std::size_t>(node.y) * size_.x + node.x; }
    Vec2 Position(glm::ivec2 node) const { return Vec2(first_ + node) * cell_; }
    float At(glm::ivec2 node) const { return values_[Index(node)]; }
    /// The direction and rate in which the density falls at a node.
    Vec2 Slope(glm::ivec2 node) const;
    /// The density anywhere, zero off the grid.
    float Sample(Vec2 position) const;

private:
    float cell_;
    glm::ivec2 first_{};
    glm::ivec2 size_{};
    std::vector<float> values_;
};

}  // namespace vantry
