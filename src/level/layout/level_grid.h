#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace vantry {

/// A place on a level's map: the column from the left and the row from the top.
using Cell = glm::ivec2;

/// The picture in a level's file, and where its cells lie in the world.
class LevelGrid {
public:
    static constexpr float kCellSize = 0.4f;
    static constexpr int kMostColumns = 15;
    static constexpr int kMostRows = 22;

    static constexpr Cell kLeft{-1, 0};
    static constexpr Cell kRight{1, 0};
    static constexpr Cell kUp{0, -1};
    static constexpr Cell kDown{0, 1};

    static constexpr char kEmpty = '.';
    static constexpr char kSky = ',';
    static constexpr char kMasonry = '#';

    static bool IsPin(char symbol) { return symbol >= 'a' && symbol <= 'z'; }
    static bool IsRope(char symbol) { return symbol >= '1' && symbol <= '9'; }
    static bool IsSlope(char symbol) { return symbol == '/' || symbol == '\\'; }

    LevelGrid() = default;
    explicit LevelGrid(const Node& map);

    int Columns() const { return rows_.empty() ? 0 : static_cast<int>(rows_.front().size()); }
    int Rows() const { return static_cast<int>(rows_.size()); }
    bool Contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < Columns() && cell.y < Rows(); }

    /// The symbol in a cell; beyond the map, sky.
    char At(Cell cell) const;
    /// Every cell, in reading order.
    std::vector<Cell> Cells() const;
    std::vector<Cell> CellsOf(char symbol) const;

    /// Whether the whole cell is masonry, as it also is where a pin crosses a wall.
    bool IsSolid(Cell cell) const;
    /// Whether the back wall shows behind the cell.
    bool IsIndoors(Cell cell) const;

    Rect Bounds() const;
    Rect BoundsOf(Cell cell) const { return Rect::Around(CenterOf(cell), Vec2(kCellSize)); }
    Vec2 CenterOf(Cell cell) const;
    Cell CellAt(Vec2 position) const;

private:
    bool IsDrawnMasonry(Cell cell) const { return At(cell) == kMasonry || IsSlope(At(cell)); }
    /// The next cell in that direction, passing over the pins that lie across the way.
    Cell PastPins(Cell cell, Cell direction) const;

    std::vector<std::string> rows_;
};

}  // namespace vantry
