#include "likeness.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace vantry {
namespace {

constexpr char kWall = '#';
constexpr char kNothing = '.';
constexpr int kWidestShift = 2;

/// The map with one symbol for each kind of cell: masonry, nothing, pin, rope, or the liquid's or thing's own.
struct Picture {
    int columns = 0;
    int rows = 0;
    std::vector<std::string> cells;
    int walls = 0;
    int contents = 0;

    explicit Picture(const LevelGrid& grid, bool mirrored) : columns(grid.Columns()), rows(grid.Rows()) {
        for (int y = 0; y < rows; ++y) {
            std::string& row = cells.emplace_back();
            for (int x = 0; x < columns; ++x) {
                const char symbol = grid.At({mirrored ? columns - 1 - x : x, y});
                row += symbol == LevelGrid::kMasonry || LevelGrid::IsSlope(symbol) ? kWall
                       : symbol == LevelGrid::kEmpty || symbol == LevelGrid::kSky  ? kNothing
                       : LevelGrid::IsPin(symbol)                                  ? 'a'
                       : LevelGrid::IsRope(symbol)                                 ? '1'
                                                                                   : symbol;
                walls += row.back() == kWall;
                contents += row.back() != kWall && row.back() != kNothing;
            }
        }
    }

    /// The cell's symbol; beyond the map, nothing.
    char At(int x, int y) const {
        return x >= 0 && y >= 0 && x < columns && y < rows
                   ? cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]
                   : kNothing;
    }
};

/// Whether a content cell has its like in the other picture, in the same place or next to it.
bool HasNear(const Picture& other, int x, int y, char symbol) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (other.At(x + dx, y + dy) == symbol) return true;
        }
    }
    return false;
}

/// `b` laid over `a`, `shift` columns to the right and with their bottom rows together.
double Overlay(const Picture& a, const Picture& b, int shift) {
    const int drop = b.rows - a.rows;
    int sharedWalls = 0;
    int matchedContents = 0;
    for (int y = 0; y < a.rows; ++y) {
        for (int x = 0; x < a.columns; ++x) {
            const char mine = a.At(x, y);
            const char theirs = b.At(x - shift, y + drop);
            sharedWalls += mine == kWall && theirs == kWall;
            if (mine != kWall && mine != kNothing) matchedContents += HasNear(b, x - shift, y + drop, mine);
        }
    }
    for (int y = 0; y < b.rows; ++y) {
        for (int x = 0; x < b.columns; ++x) {
            const char theirs = b.At(x, y);
            if (theirs != kWall && theirs != kNothing) matchedContents += HasNear(a, x + shift, y - drop, theirs);
        }
    }
    const int allWalls = a.walls + b.walls - sharedWalls;
    const int allContents = a.contents + b.contents;
    const double walls = allWalls > 0 ? static_cast<double>(sharedWalls) / allWalls : 1;
    const double contents = allContents > 0 ? static_cast<double>(matchedContents) / allContents : 1;
    return 0.4 * walls + 0.6 * contents;
}

/// The share of what the two have that both have, each item weighted as `weight` says.
template <class Weight>
double Jaccard(const std::set<std::string>& a, const std::set<std::string>& b, Weight weight) {
    double shared = 0;
    double all = 0;
    for (const std::string& item : a) {
        shared += b.contains(item) ? weight(item) : 0;
        all += weight(item);
    }
    for (const std::string& item : b) all += a.contains(item) ? 0 : weight(item);
    return all > 0 ? shared / all : 1;
}

double Jaccard(const std::set<std::string>& a, const std::set<std::string>& b) {
    return Jaccard(a, b, [](const std::string&) { return 1.0; });
}

/// The winning orders with each target named by its place in the solution, and the decoys after those.
std::optional<std::set<std::string>> WinnersByPlace(const LevelPlan& plan, const nlohmann::json* report) {
    if (!report || !report->contains("winningOrders")) return std::nullopt;
    if ((*report)["winningOrders"] == 0) return std::set<std::string>{};
    if (!report->contains("winners")) return std::nullopt;
    std::string places;
    for (const Move& move : plan.solution) {
        if (places.find(move.target) == std::string::npos) places += move.target;
    }
    for (const char target : plan.Targets()) {
        if (places.find(target) == std::string::npos) places += target;
    }
    std::set<std::string> winners;
    for (const std::string order : (*report)["winners"]) {
        std::string renamed;
        for (const char target : order) renamed += static_cast<char>('A' + places.find(target));
        winners.insert(renamed);
    }
    return winners;
}

struct Level {
    const LevelPlan* plan;
    std::vector<Picture> pictures;
    std::set<std::string> mechanics;
    std::optional<std::set<std::string>> winners;
};

}  // namespace

// Winning orders are shown but not counted: repeats such as levels 7 and 82, or 123 and 134, win by orders that have
// nothing in common, since moving one pin changes them all.
double Likeness::Overall() const {
    return 0.6 * map + 0.4 * mechanics;
}

std::vector<Likeness> Likenesses(const std::vector<LevelPlan>& plans,
                                 const std::map<std::string, nlohmann::json>& reports) {
    std::vector<Level> levels;
    for (const LevelPlan& plan : plans) {
        const auto report = reports.find(plan.key);
        levels.push_back({&plan,
                          {Picture(plan.grid, false), Picture(plan.grid, true)},
                          plan.Mechanics(),
                          WinnersByPlace(plan, report == reports.end() ? nullptr : &report->second)});
    }
    // A mechanic that few levels have says more about an idea than one that many have.
    std::map<std::string, int> levelsWith;
    for (const Level& level : levels) {
        for (const std::string& mechanic : level.mechanics) ++levelsWith[mechanic];
    }
    const auto rarity = [&](const std::string& mechanic) {
        return std::log(static_cast<double>(levels.size() + 1) / (levelsWith[mechanic] + 1));
    };
    // So is a set of winning orders: that only the solution wins is common to many ideas.
    std::map<std::set<std::string>, int> levelsWinning;
    for (const Level& level : levels) {
        if (level.winners) ++levelsWinning[*level.winners];
    }
    const auto telling = [&](const std::set<std::string>& winners) {
        return std::log(static_cast<double>(levels.size() + 1) / (levelsWinning[winners] + 1)) /
               std::log(static_cast<double>(levels.size() + 1));
    };
    std::vector<Likeness> likenesses;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        for (std::size_t j = i + 1; j < levels.size(); ++j) {
            const Level& a = levels[i];
            const Level& b = levels[j];
            Likeness likeness{a.plan->key, b.plan->key};
            for (const Picture& picture : b.pictures) {
                for (int shift = -kWidestShift; shift <= kWidestShift; ++shift) {
                    likeness.map = std::max(likeness.map, Overlay(a.pictures[0], picture, shift));
                }
            }
            likeness.mechanics = Jaccard(a.mechanics, b.mechanics, rarity);
            if (a.winners && b.winners) {
                likeness.orders = Jaccard(*a.winners, *b.winners) * (telling(*a.winners) + telling(*b.winners)) / 2;
            }
            likenesses.push_back(std::move(likeness));
        }
    }
    std::ranges::sort(likenesses, std::greater{}, &Likeness::Overall);
    return likenesses;
}

}  // namespace vantry
