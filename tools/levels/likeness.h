#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/layout/level_plan.h"

namespace vantry {

/// How alike two levels are, each figure from 0 (nothing shared) to 1 (the same).
struct Likeness {
    std::string first;
    std::string second;
    /// Walls and contents, laid over each other at the best of a few offsets, mirrored or not.
    double map = 0;
    /// The mechanics that they share, of all that either has.
    double mechanics = 0;
    /// The winning orders, with each level's targets named by their place in its solution, the more telling the fewer
    /// levels share them; only where both levels' reports say which orders win.
    std::optional<double> orders;

    /// The map and the mechanics, weighed together.
    double Overall() const;
};

/// Above this, two levels are taken for one idea, unless one of them says in a `like:` line how it differs.
constexpr double kMostAlike = 0.64;

/// Every pair of the levels, the most alike first. `reports` are those of a check of all orders, by key, if any.
std::vector<Likeness> Likenesses(const std::vector<LevelPlan>& plans,
                                 const std::map<std::string, nlohmann::json>& reports = {});

}  // namespace vantry
