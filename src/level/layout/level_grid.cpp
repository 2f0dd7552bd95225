/*
 * Reads a level's map from rows of symbols, tells what a cell is made of, and converts between
 * cells and world positions. Rows count downward while world y grows upward, so CenterOf and
 * CellAt both flip the axis against the top of Bounds. Whatever lies off the map reads as sky,
 * which is what ends the walks in IsIndoors and PastPins there.
 */
#include "level/layout/level_grid.h"

#include <sstream>

#include <fmt/core.h>

namespace vantry {
namespace {

/// A map is centred below the middle of the view, which leaves the top to the quest banner. A low one is set lower
/// still, or the ground would take half of the screen.
constexpr float kMiddleHeight = -0.7f;
constexpr float kHighestGround = -3.5f;

}  // namespace

LevelGrid::LevelGrid(const Node& map) {
    std::istringstream text(map.Text());
    for (std::string row; text >> row;) rows_.push_back(row);
    if (rows_.empty() || Rows() > kMostRows || Columns() > kMostColumns) {
        map.Fail(fmt::format("a map has from 1 to {} columns and from 1 to {} rows", kMostColumns, kMostRows));
    }
    for (std::size_t row = 1; row < rows_.size(); ++row) {
        if (rows_[row].size() != rows_[0].size()) map.Fail(fmt::format("row {} is not as long as the first", row + 1));
    }
}

char LevelGrid::At(Cell cell) const {
    return Contains(cell) ? rows_[static_cast<std::size_t>(cell.y)][static_cast<std::size_t>(cell.x)] : kSky;
}

std::vector<Cell> LevelGrid::Cells() const {
    std::vector<Cell> cells;
    for (int row = 0; row < Rows(); ++row) {
        for (int column = 0; column < Columns(); ++column) cells.emplace_back(column, row);
    }
    return cells;
}

std::vector<Cell> LevelGrid::CellsOf(char symbol) const {
    std::vector<Cell> cells = Cells();
    std::erase_if(cells, [&](Cell cell) { return At(cell) != symbol; });
    return cells;
}

bool LevelGrid::IsSolid(Cell cell) const {
    const char symbol = At(cell);
    if (!IsPin(symbol)) return symbol == kMasonry;
    // Walls at a pin's two ends do not make it solid, only walls on both sides across its run: an
    // upright 'a' in "#a#" is solid, but the two walls of a lying "#aa#" do not count.
    const auto runsAlong = [&](Cell axis) { return At(cell + axis) == symbol || At(cell - axis) == symbol; };
    const auto isWalledIn = [&](Cell axis) {
        return !runsAlong(axis) && IsDrawnMasonry(PastPins(cell, axis)) && IsDrawnMasonry(PastPins(cell, -axis));
    };
    return isWalledIn(kDown) || isWalledIn(kRight);
}

bool LevelGrid::IsIndoors(Cell cell) const {
    const auto meetsMasonry = [&](Cell direction) {
        Cell next = cell + direction;
        while (At(next) != kSky && !IsSolid(next) && !IsSlope(At(next))) next += direction;
        return At(next) != kSky;
    };
    return At(cell) != kSky && meetsMasonry(kLeft) && meetsMasonry(kRight) && meetsMasonry(kUp);
}

Rect LevelGrid::Bounds() const {
    const Vec2 size = Vec2(Columns(), Rows()) * kCellSize;
    const Vec2 corner(-size.x / 2, std::min(kMiddleHeight - size.y / 2, kHighestGround));
    return {corner, corner + size};
}

Vec2 LevelGrid::CenterOf(Cell cell) const {
    const Rect bounds = Bounds();
    return Vec2(bounds.min.x, bounds.max.y) + (Vec2(cell) + 0.5f) * Vec2(kCellSize, -kCellSize);
}

Cell LevelGrid::CellAt(Vec2 position) const {
    const Rect bounds = Bounds();
    // Rounds down, so a position left of the map or above it gives a negative cell, not column or
    // row 0.
    return glm::floor(Vec2(position.x - bounds.min.x, bounds.max.y - position.y) / kCellSize);
}

Cell LevelGrid::PastPins(Cell cell, Cell direction) const {
    // Pins may cross a wall in neighbouring cells.
    cell += direction;
    while (IsPin(At(cell)) && At(cell + direction) != At(cell)) cell += direction;
    return cell;
}

}  // namespace vantry
