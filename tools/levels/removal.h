#pragma once

#include <string>
#include <vector>

#include "level/layout/level_plan.h"

namespace vantry {

/// A level's file with one thing, one pair of portals or one pool taken out of its map.
struct Removal {
    /// What was taken out, as the level names it: "brute2", "lava", "portal" for the first pair.
    std::string name;
    /// The ropes that went with it, since nothing hung from them any more.
    std::string ropes;
    /// The whole file.
    std::string text;
};

/// One removal for each thing and pool that can decide a level, in the order of the map: liquids, stones, bombs,
/// mines, enemies, dragons, traps, portals, platforms, levers, meat, holy water and swords. What is left keeps its
/// options, under the names that it now has.
std::vector<Removal> RemovalsOf(const Node& file, const LevelPlan& plan);

}  // namespace vantry
