/*
 * Sums up the JSON reports of levels as a text table with one row for each world that has figures.
 * CurveTable turns each report into a Figures, groups these by world in an ordered map and prints
 * the groups in ascending order. Column pulls one figure out of a group for Mean and Median. The
 * order of the rows matters, since the count of new mechanics carries over from one world to the
 * next.
 */
#include "curve.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <set>

#include <fmt/format.h>

#include "state/data/limits.h"

namespace vantry {
namespace {

struct Figures {
    int number = 0;
    double moves = 0;
    double share = 0;
    double targets = 0;
    double decoys = 0;
    double difficulty = 0;
    std::set<std::string> mechanics;
};

double Mean(const std::vector<double>& values) {
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    // Of 5 values this is the one at index 2; of 4, the mean of those at 1 and 2.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

template <class Field>
std::vector<double> Column(const std::vector<Figures>& levels, Field field) {
    std::vector<double> column;
    for (const Figures& level : levels) column.push_back(std::invoke(field, level));
    return column;
}

/// 1 for the hardest of the group, counting only those that are harder still.
int RankOfLast(const std::vector<Figures>& levels) {
    // The last level is found by its number, so the group may be in any order, but it must not be
    // empty.
    const Figures& last = *std::ranges::max_element(levels, {}, &Figures::number);
    return 1 + static_cast<int>(std::ranges::count_if(
                   levels, [&](const Figures& level) { return level.difficulty > last.difficulty; }));
}

}  // namespace

std::string CurveTable(const std::vector<nlohmann::json>& reports) {
    // World 0 stands for the hard levels, which come last.
    std::map<int, std::vector<Figures>> groups;
    for (const nlohmann::json& report : reports) {
        if (!report.contains("difficulty")) continue;
        const std::string key = report["key"];
        // "Level12" and "HardLevel12" both give 12; a key without a digit makes substr throw.
        const int number = std::stoi(key.substr(key.find_first_of("0123456789")));
        const int orders = report["orders"];
        Figures figures{.number = number,
                        .moves = report["moves"],
                        .share = orders > 0 ? report["winningOrders"].get<double>() / orders : 0,
                        .targets = report["targets"],
                        .decoys = report["decoys"],
                        .difficulty = report["difficulty"],
                        .mechanics = report["mechanics"]};
        // The division starts from 0, so level kLevelsPerWorld is still in world 1 and the next
        // one opens world 2.
        groups[key.starts_with("Hard") ? 0 : (number - 1) / kLevelsPerWorld + 1].push_back(std::move(figures));
    }

    std::string table =
        fmt::format("{:>6} {:>6} {:>6} {:>6} {:>6} {:>7} {:>6} {:>9} {:>4} {:>10} {:>5}\n", "world", "levels", "moves",
                    "median", "share", "targets", "decoys", "mechanics", "new", "difficulty", "last");
    std::set<std::string> met;
    const auto row = [&](int world, const std::vector<Figures>& levels) {
        std::size_t fresh = 0;
        for (const Figures& level : levels) {
            // The insertion succeeds only for a mechanic not met before. For the hard levels &&
            // stops before it, so they leave `met` alone.
            for (const std::string& mechanic : level.mechanics) fresh += world > 0 && met.insert(mechanic).second;
        }
        table += fmt::format(
            "{:>6} {:>6} {:>6.2f} {:>6.1f} {:>6.3f} {:>7.2f} {:>6.2f} {:>9.2f} {:>4} {:>10.2f} {:>5}\n",
            world > 0 ? std::to_string(world) : "hard", levels.size(), Mean(Column(levels, &Figures::moves)),
            Median(Column(levels, &Figures::moves)), Mean(Column(levels, &Figures::share)),
            Mean(Column(levels, &Figures::targets)), Mean(Column(levels, &Figures::decoys)),
            Mean(Column(levels, [](const Figures& level) { return static_cast<double>(level.mechanics.size()); })),
            world > 0 ? std::to_string(fresh) : "-", Mean(Column(levels, &Figures::difficulty)),
            world > 0 ? std::to_string(RankOfLast(levels)) : "-");
    };
    for (const auto& [world, levels] : groups) {
        // World 0 sorts first in the map, so it is passed over here and added after the loop.
        if (world > 0) row(world, levels);
    }
    if (groups.contains(0)) row(0, groups[0]);
    return table;
}

}  // namespace vantry
