/*
 * Makes changed copies of a level's file: one for each removable pool, then one for each removable
 * thing. The plan tells which cells, partner and ropes belong to what is taken. Each removal
 * blanks those cells in a fresh text grid, and one shared last step writes the grid, the options
 * and the moves into a copy of the file's JSON form. No removal therefore sees the edits of
 * another.
 */
#include "removal.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

namespace vantry {
namespace {

using Json = nlohmann::ordered_json;

// These are kinds, not names of single things: "brute2" is looked up here as "brute". A kind that
// is not listed gives no removal.
const std::set<std::string> kRemovableThings{"boulder",   "fallingStone", "bomb",      "mine",   "brute",    "archer",
                                             "monster",   "iceGolem",     "lavaGolem", "ghost",  "wolf",     "dragon",
                                             "arrowTrap", "springTrap",   "saw",       "portal", "platform", "lever",
                                             "meat",      "holyWater",    "sword"};
const std::set<std::string> kRemovablePools{"water", "lava", "iceWater", "gas"};

/// The same document, written as JSON, which is YAML too; every value is text, as the level's reader takes it.
Json ToJson(const Node& node) {
    if (node.IsNull()) return nullptr;
    if (node.IsScalar()) return node.Text();
    if (node.IsList()) {
        Json list = Json::array();
        for (const Node& item : node.Items()) list.push_back(ToJson(item));
        return list;
    }
    Json map = Json::object();
    for (const auto& [key, value] : node.Entries()) map[key] = ToJson(value);
    return map;
}

/// Drops the moves of `ropes` from a list of moves, with the pauses that follow them.
Json WithoutMoves(const Json& moves, const std::string& ropes) {
    Json kept = Json::array();
    bool dropping = false;
    for (const Json& move : moves) {
        const std::string text = move.get<std::string>();
        // "2s" is a pause, while "s" alone is the move of a rope called s.
        const bool isPause = text.size() > 1 && text.back() == 's';
        // A pause leaves the flag as the last move set it, so it shares that move's fate. With
        // ropes "a", the moves a, 2s, b, 1s become b, 1s. A pause before the first move stays, and
        // with no ropes the whole list stays.
        if (!isPause) dropping = text.size() == 1 && ropes.find(text[0]) != std::string::npos;
        if (!dropping) kept.push_back(move);
    }
    return kept;
}

// Keeps only a reference to the plan, which must outlive it. Its methods are const and edit
// copies, so one object serves all the removals of a level.
class Remover {
public:
    Remover(const Node& file, const LevelPlan& plan) : file_(ToJson(file)), plan_(plan) {
        // Erasing an absent key does nothing, but the document must be a map, or this throws.
        file_.erase("keep");
        file_.erase("like");
    }

    Removal Pool(const PoolPlan& pool) const {
        std::vector<std::string> rows = Rows();
        for (const Cell cell : plan_.grid.CellsOf(pool.symbol)) Blank(rows, cell);
        // No ropes and no things are passed on, so the options and the moves stay as they were.
        return Written({pool.name, "", ""}, rows, {});
    }

    /// A portal goes with its partner, since neither works alone.
    Removal Thing(const ThingPlan& thing) const {
        std::vector<std::string> rows = Rows();
        std::vector<const ThingPlan*> gone{&thing};
        if (!thing.partner.empty()) gone.push_back(Find(thing.partner));
        Removal removal{thing.name, "", ""};
        for (const ThingPlan* taken : gone) {
            Blank(rows, taken->cell);
            for (const RopePlan& rope : plan_.ropes) {
                // A rope goes when its load does. Its name is collected too, because its moves
                // must leave the lists of moves as well.
                if (rope.load != taken->name) continue;
                removal.ropes += rope.name;
                for (const Cell cell : plan_.grid.CellsOf(rope.name)) Blank(rows, cell);
            }
        }
        return Written(std::move(removal), rows, gone);
    }

private:
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int y = 0; y < plan_.grid.Rows(); ++y) {
            std::string& row = rows.emplace_back();
            for (int x = 0; x < plan_.grid.Columns(); ++x) row += plan_.grid.At({x, y});
        }
        return rows;
    }

    // A cell outside the grid throws, since both lookups are checked.
    static void Blank(std::vector<std::string>& rows, Cell cell) {
        rows.at(static_cast<std::size_t>(cell.y)).at(static_cast<std::size_t>(cell.x)) = LevelGrid::kEmpty;
    }

    // The name must be that of a thing in the plan.
    const ThingPlan* Find(const std::string& name) const {
        return &*std::ranges::find(plan_.things, name, &ThingPlan::name);
    }

    /// Each thing of a kind that lost one is numbered anew, in reading order, and keeps its own options.
    Json RenamedThings(const std::vector<const ThingPlan*>& gone) const {
        // The test comes first because a const JSON object must not be indexed with a key that it
        // lacks.
        const Json& options = file_.contains("things") ? file_["things"] : Json::object();
        std::map<std::string, int> counts;
        Json renamed = Json::object();
        for (const ThingPlan& thing : plan_.things) {
            // Things are compared by address, so `gone` must point into the plan's own list. A
            // thing that is gone takes no number.
            if (std::ranges::find(gone, &thing) != gone.end()) continue;
            // The first of a kind has no number. Without brute2, the things brute, brute2, brute3
            // become brute, brute2, and the options of the old brute3 move to brute2.
            const int ordinal = ++counts[thing.kind->name];
            const std::string name = thing.kind->name + (ordinal > 1 ? std::to_string(ordinal) : "");
            if (options.is_object() && options.contains(thing.name)) renamed[name] = options[thing.name];
        }
        return renamed;
    }

    Removal Written(Removal removal, const std::vector<std::string>& rows,
                    const std::vector<const ThingPlan*>& gone) const {
        Json file = file_;
        std::string map;
        for (const std::string& row : rows) map += row + '\n';
        file["map"] = map;
        // Names shift only when a thing went, so the removal of a pool skips this.
        if (!gone.empty() && file.contains("things")) file["things"] = RenamedThings(gone);
        for (const char* moves : {"solution", "mistake", "keys"}) {
            if (file.contains(moves) && file[moves].is_array()) file[moves] = WithoutMoves(file[moves], removal.ropes);
        }
        // Without an indent the dump is a single line, in which the map's line breaks are escaped.
        removal.text = file.dump();
        return removal;
    }

    Json file_;
    const LevelPlan& plan_;
};

}  // namespace

std::vector<Removal> RemovalsOf(const Node& file, const LevelPlan& plan) {
    const Remover remover(file, plan);
    std::vector<Removal> removals;
    for (const PoolPlan& pool : plan.pools) {
        if (kRemovablePools.contains(pool.name)) removals.push_back(remover.Pool(pool));
    }
    for (const ThingPlan& thing : plan.things) {
        if (kRemovableThings.contains(thing.kind->name)) removals.push_back(remover.Thing(thing));
    }
    return removals;
}

}  // namespace vantry
