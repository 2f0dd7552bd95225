/*
 * Turns the map's cells into shapes for the walls: rectangles for solid masonry and the back wall,
 * triangles for slopes, and teeth along the roofs. MasonryOf picks cells by a test, RunsOf gathers
 * them into runs by row, and the other helpers make a shape of each run or stack of runs.
 * Everything is in the world units of the grid's bounds.
 */
#include "level/layout/masonry.h"

#include <algorithm>
#include <functional>

namespace vantry {
namespace {

using Grid = LevelGrid;
using CellTest = std::function<bool(Cell)>;

/// Neighbouring cells of one row.
struct Run {
    // RectanglesOf also uses a run as a stack of rows, with its upper left cell first and its
    // lower right one last.
    Cell first;
    Cell last;
};

std::vector<Run> RunsOf(const Grid& grid, const CellTest& test) {
    std::vector<Run> runs;
    for (const Cell cell : grid.Cells()) {
        if (!test(cell)) continue;
        // Needs the cells in reading order. The cell to the right of a row's end is off the map,
        // so a run cannot go on into the next row.
        if (runs.empty() || runs.back().last + Grid::kRight != cell) runs.push_back({cell, cell});
        runs.back().last = cell;
    }
    return runs;
}

Rect BoundsOf(const Grid& grid, const Run& run) {
    return grid.BoundsOf(run.first).Joined(grid.BoundsOf(run.last));
}

/// Covers the cells by rows, and stacks the rows that are alike.
std::vector<Rect> RectanglesOf(const Grid& grid, const CellTest& test) {
    std::vector<Run> stacks;
    for (const Run& run : RunsOf(grid, test)) {
        // The same first column and a last cell right above the run's mean equal width and no row
        // between, so the stack stays a full rectangle.
        const auto above = std::ranges::find_if(stacks, [&](const Run& stack) {
            return stack.first.x == run.first.x && stack.last + Grid::kDown == run.last;
        });
        if (above == stacks.end()) {
            stacks.push_back(run);
        } else {
            above->last = run.last;
        }
    }
    std::vector<Rect> rectangles;
    for (const Run& stack : stacks) rectangles.push_back(BoundsOf(grid, stack));
    return rectangles;
}

std::vector<Vec2> RampOf(const Grid& grid, const Run& run) {
    const bool rises = grid.At(run.first) == '/';
    const Cell highSide = rises ? run.last + Grid::kRight : run.first + Grid::kLeft;
    const Cell lowSide = rises ? run.first + Grid::kLeft : run.last + Grid::kRight;
    // Solid cells below and at the high end speak for a floor, those above and at the low end for
    // a ceiling. A '/' with masonry below and to its right scores 2 to 0, so its right angle goes
    // to the lower right. A tie makes a floor.
    const int underneath = grid.IsSolid(run.first + Grid::kDown) + grid.IsSolid(highSide);
    const int overhead = grid.IsSolid(run.first + Grid::kUp) + grid.IsSolid(lowSide);

    const Rect box = BoundsOf(grid, run);
    const Vec2 low(rises ? box.min.x : box.max.x, box.min.y);
    const Vec2 high(rises ? box.max.x : box.min.x, box.max.y);
    return {low, high, underneath >= overhead ? Vec2(high.x, low.y) : Vec2(low.x, high.y)};
}

bool IsRoof(const Grid& grid, Cell cell) {
    // Open air must reach up to the map's edge: a pin, a thing or an indoor cell anywhere above
    // keeps teeth off.
    for (Cell above = cell + Grid::kUp; grid.Contains(above); above += Grid::kUp) {
        if (grid.At(above) != Grid::kSky && (grid.At(above) != Grid::kEmpty || grid.IsIndoors(above))) return false;
    }
    return grid.IsSolid(cell);
}

void AddBattlements(const Rect& roof, std::vector<Rect>& teeth) {
    constexpr float kHeight = 0.26f;
    constexpr float kUsualWidth = 0.5f;
    // Teeth and gaps are equally wide, with a tooth at each end.
    const int count = static_cast<int>(std::lround((roof.Width() / kUsualWidth + 1) / 2));
    // A roof of 6 cells is 2.4 wide and gets 3 teeth of 0.48; one of 2 cells comes to a single
    // tooth and gets none.
    if (count < 2) return;
    const float width = roof.Width() / static_cast<float>(2 * count - 1);
    for (int i = 0; i < count; ++i) {
        const float left = roof.min.x + 2 * width * static_cast<float>(i);
        teeth.push_back({{left, roof.max.y}, {left + width, roof.max.y + kHeight}});
    }
}

}  // namespace

Masonry MasonryOf(const LevelGrid& grid) {
    Masonry masonry;
    masonry.blocks = RectanglesOf(grid, [&](Cell cell) { return grid.IsSolid(cell); });
    masonry.backWall = RectanglesOf(grid, [&](Cell cell) { return !grid.IsSolid(cell) && grid.IsIndoors(cell); });
    for (const char slope : {'/', '\\'}) {
        for (const Run& run : RunsOf(grid, [&](Cell cell) { return grid.At(cell) == slope; })) {
            masonry.ramps.push_back(RampOf(grid, run));
        }
    }
    for (const Run& roof : RunsOf(grid, [&](Cell cell) { return IsRoof(grid, cell); })) {
        AddBattlements(BoundsOf(grid, roof), masonry.battlements);
    }
    return masonry;
}

}  // namespace vantry
