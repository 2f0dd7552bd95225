#pragma once

#include <vector>

#include "level/layout/level_grid.h"

namespace vantry {

/// The shapes of a map's walls, in the world.
struct Masonry {
    /// As few rectangles as cover the solid cells, with no seam along a floor.
    std::vector<Rect> blocks;
    /// One triangle for each run of slopes.
    std::vector<std::vector<Vec2>> ramps;
    /// Where the back wall shows.
    std::vector<Rect> backWall;
    /// The teeth along the roofs, which are only for show.
    std::vector<Rect> battlements;
};

Masonry MasonryOf(const LevelGrid& grid);

}  // namespace vantry
