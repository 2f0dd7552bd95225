/*
 * Turns a level's file into a LevelPlan, with the symbols of its map measured out as pools,
 * things, pins and ropes in world units. Load makes the plan and hands it to a PlanReader, whose
 * steps fill it in turn and look up what earlier steps stored, so their order matters. Whatever
 * does not fit is reported through Fail on the node at fault. The finished plan can then list what
 * may be pulled or cut, and which mechanics the level uses.
 */
#include "level/layout/level_plan.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "level/layout/pin_shape.h"

namespace vantry {
namespace {

using Grid = LevelGrid;
constexpr float kCell = Grid::kCellSize;
// Counts cells of the map, not particles: 64 cells of water hold 256 particles, 64 cells of gems
// hold 64.
constexpr int kMostPoolCells = 64;

struct PoolKind {
    char symbol;
    const char* name;
    const char* prefab;
    /// A cell holds this many particles across and as many up.
    int perSide;
};
// IsScenery looks symbols up here as well, so a symbol added to this table is no longer sought in
// the legend. Goal and the "keep" notes find pools by the first name, not by the prefab.
constexpr std::array kPoolKinds{PoolKind{'~', "water", "water", 2}, PoolKind{'^', "lava", "lava", 2},
                                PoolKind{'*', "iceWater", "ice_water", 2}, PoolKind{'%', "gas", "gas", 2},
                                PoolKind{'$', "gems", "gem", 1}};

// Without a ring, ReadPin picks the end by Unfitness. The slide is counted in steps of the pin's
// own run, so one step of a diagonal pin is longer than one of a straight pin.
struct PinOptions {
    std::optional<Side> ring;
    std::optional<float> slide;

    void Describe(Fields& fields) {
        fields("ring", ring);
        fields("slide", slide);
    }
};

// Shift and travel are counted in cells but follow the world's axes, so a positive y lifts the
// thing. Without a face, TurnThings chooses one.
struct ThingOptions {
    std::optional<Side> face;
    Vec2 shift{0};
    Vec2 to{0};
    Node set;

    void Describe(Fields& fields) {
        fields("face", face);
        fields("shift", shift);
        fields("to", to);
        fields("set", set);
    }
};

/// Whether `pin`, pulled that far beyond its collar, runs into `other`.
bool RunsInto(const PinPlan& pin, const PinPlan& other, float reach) {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const Vec2 path = pin.Outward() * reach;
    const Vec2 shaft = other.tip - other.collar;
    // Zero when the two lines are parallel, where the divisions below would have no answer. Pins
    // on one line are left to RunsIntoEnd.
    const float skew = cross(path, shaft);
    if (&pin == &other || std::abs(skew) < 1e-4f) return false;
    // Both are fractions, of the path and of the other shaft, and the lines meet within both when
    // each lies from 0 to 1. At 0.5 of the path but 1.2 of the shaft, the pin passes beyond the
    // other's tip.
    const float alongPath = cross(other.collar - pin.collar, shaft) / skew;
    const float alongShaft = cross(other.collar - pin.collar, path) / skew;
    return alongPath == Clamp01(alongPath) && alongShaft == Clamp01(alongShaft);
}

/// Whether `pin`, pulled that far beyond its collar, meets the end of `other`, which lies ahead of it on the same line.
bool RunsIntoEnd(const PinPlan& pin, const PinPlan& other, float reach) {
    const Vec2 path = pin.Outward() * reach;
    const auto offLine = [&](Vec2 point) { return std::abs(path.x * point.y - path.y * point.x) > 1e-4f; };
    if (&pin == &other || offLine(other.collar - pin.collar) || offLine(other.tip - pin.collar)) return false;
    // The other pin's ends as fractions of the path, in either order. Ends at 0.4 and 1.8 are hit,
    // 1.2 and 2 are out of reach, and -3 and -1 lie behind the collar.
    const float near = glm::dot(other.collar - pin.collar, path) / glm::dot(path, path);
    const float far = glm::dot(other.tip - pin.collar, path) / glm::dot(path, path);
    return std::max(near, far) > 0 && std::min(near, far) <= 1;
}

/// Fills a plan from its file, one part of the map after another.
class PlanReader {
public:
    // The grid is held by reference and is still empty here, so nothing may read cells before Read
    // has assigned the plan's grid. The file must outlive the reader, which keeps references into
    // it.
    PlanReader(const Node& file, LevelPlan& plan) : file_(file), map_(file["map"]), plan_(plan), grid_(plan.grid) {}

    void Read() {
        file_.AllowKeys({"idea", "quest", "map", "pins", "keys", "things", "solution", "mistake", "keep", "like"});
        plan_.idea = file_["idea"].Text();
        plan_.quest = ReadNode<EQuestType>(file_["quest"]);
        plan_.grid = Grid(map_);

        // Portals are paired and ropes find their loads among the things, so those come first. The
        // checks of names and rings need the pins, and ReadMoves accepts only targets that are
        // already in the plan, which puts the solution after pins and ropes.
        ReadPools();
        ReadThings();
        PairPortals();
        for (char name = 'a'; name <= 'z'; ++name) ReadPin(name);
        for (char name = '1'; name <= '9'; ++name) ReadRope(name);
        RequireKnown("pins", [&](const std::string& name) { return FindPin(name) != nullptr; });
        RequireKnown("things", [&](const std::string& name) { return FindThing(name) != nullptr; });
        RequireClearRings();
        TurnThings();

        plan_.solution = plan_.ReadMoves(file_["solution"]);
        plan_.mistake = plan_.ReadMoves(Optional("mistake"));
        MarkKeyPins();
        ReadNotes();
    }

private:
    Node Optional(std::string_view key) const {
        const Node* found = file_.Find(key);
        return found ? *found : Node();
    }

    template <class Options>
    Options OptionsOf(std::string_view section, std::string_view name) const {
        const Node* found = Optional(section).Find(name);
        return found ? ReadNode<Options>(*found) : Options{};
    }

    // Options are looked up by the names found on the map, so an entry with a misspelt name would
    // otherwise be ignored without a word.
    template <class Test>
    void RequireKnown(std::string_view section, Test isKnown) const {
        for (const auto& [name, options] : Optional(section).Entries()) {
            if (!isKnown(name)) options.Fail(fmt::format("the map has no '{}'", name));
        }
    }

    PinPlan* FindPin(std::string_view name) const {
        // A name of any other length is sought as 0, which no pin read from the map has, so "ab"
        // finds nothing instead of the pin 'a'.
        const auto found = std::ranges::find(plan_.pins, name.size() == 1 ? name[0] : 0, &PinPlan::name);
        return found == plan_.pins.end() ? nullptr : &*found;
    }

    ThingPlan* FindThing(std::string_view name) const {
        const auto found = std::ranges::find(plan_.things, name, &ThingPlan::name);
        return found == plan_.things.end() ? nullptr : &*found;
    }

    void ReadPools() {
        int filled = 0;
        for (const PoolKind& kind : kPoolKinds) {
            PoolPlan pool{kind.name, kind.symbol, kind.prefab, {}};
            const float spacing = kCell / static_cast<float>(kind.perSide);
            for (const Cell cell : grid_.CellsOf(kind.symbol)) {
                ++filled;
                for (int i = 0; i < kind.perSide * kind.perSide; ++i) {
                    // Rows are set off against each other, or the particles would stand in columns for ever.
                    const int row = i / kind.perSide;
                    // In a water cell the spacing is 0.2, so the first particle lies at (0.09,
                    // 0.1) from the lower left corner and the fourth at (0.31, 0.3). The cell's
                    // row matters for gems alone: with one to a cell, it is what sets neighbouring
                    // rows off by 0.18 and 0.22.
                    const Vec2 place =
                        Vec2(i % kind.perSide, row) + Vec2((row + cell.y * kind.perSide) % 2 ? 0.55f : 0.45f, 0.5f);
                    pool.particles.push_back(grid_.BoundsOf(cell).min + place * spacing);
                }
            }
            // A kind that the map lacks gets no pool, so a pool that is found has at least one
            // particle. Goal relies on this when it picks a gem.
            if (!pool.particles.empty()) plan_.pools.push_back(std::move(pool));
        }
        if (filled > kMostPoolCells)
            map_.Fail(fmt::format("more than {} cells of liquid, gas and gems", kMostPoolCells));
    }

    static bool IsScenery(char symbol) {
        return symbol == Grid::kEmpty || symbol == Grid::kSky || symbol == Grid::kMasonry || Grid::IsSlope(symbol) ||
               Grid::IsPin(symbol) || Grid::IsRope(symbol) ||
               std::ranges::find(kPoolKinds, symbol, &PoolKind::symbol) != kPoolKinds.end();
    }

    void ReadThings() {
        std::map<char, int> counts;
        for (const Cell cell : grid_.Cells()) {
            const char symbol = grid_.At(cell);
            if (IsScenery(symbol)) continue;
            ThingPlan thing{.kind = FindInLegend(symbol), .cell = cell};
            if (!thing.kind) map_.Fail(fmt::format("unknown symbol '{}' in row {}", symbol, cell.y + 1));
            // Numbers follow reading order, so the first of a kind has a bare name and the next
            // ends in 2. Moving a thing on the map can thus change which one the file's options
            // and notes refer to.
            const int ordinal = ++counts[symbol];
            thing.name = thing.kind->name + (ordinal > 1 ? std::to_string(ordinal) : "");

            const auto options = OptionsOf<ThingOptions>("things", thing.name);
            // A standing thing is placed by its feet, half a cell below the centre: with a centre
            // at y = 1, it stands at 0.8. The shift comes on top of that.
            thing.position = grid_.CenterOf(cell) + (options.shift - Vec2(0, thing.kind->stands ? 0.5f : 0)) * kCell;
            thing.travel = options.to * kCell;
            thing.set = options.set;
            plan_.things.push_back(std::move(thing));
        }
        // The second hero would have been named "hero2", so these two lookups prove that there is
        // exactly one. TurnThings uses the hero without asking again.
        if (!FindThing("hero") || FindThing("hero2")) map_.Fail("a map has one hero");
    }

    /// The first portal is sent to the first exit, the second to the second, and back.
    void PairPortals() {
        // Pointers into the plan's things hold because no more are added after ReadThings.
        std::vector<ThingPlan*> portals;
        std::vector<ThingPlan*> exits;
        for (ThingPlan& thing : plan_.things) {
            if (thing.kind->name == "portal") portals.push_back(&thing);
            if (thing.kind->name == "portalExit") exits.push_back(&thing);
        }
        // Runs to the longer of the two lists, so that a surplus on either side is reported by its
        // row.
        for (std::size_t i = 0; i < std::max(portals.size(), exits.size()); ++i) {
            if (i >= exits.size()) map_.Fail(fmt::format("the portal in row {} has no exit", portals[i]->cell.y + 1));
            if (i >= portals.size()) {
                map_.Fail(fmt::format("the portal exit in row {} has no portal", exits[i]->cell.y + 1));
            }
            portals[i]->partner = exits[i]->name;
            exits[i]->partner = portals[i]->name;
        }
    }

    /// The step from each of a run's cells to the next.
    Cell StepOf(const std::vector<Cell>& cells) const {
        // Cells come in reading order, so a run goes right or downward, and a diagonal one steps
        // by (1, 1) or (-1, 1). A single cell counts as going down, which lets a rope be one cell
        // long. A gap, or a second run with the same symbol, breaks the even step.
        const Cell step = cells.size() > 1 ? cells[1] - cells[0] : Grid::kDown;
        for (std::size_t i = 1; i < cells.size(); ++i) {
            if (cells[i] - cells[i - 1] != step || std::abs(step.x) > 1 || step.y > 1) {
                map_.Fail(fmt::format("'{}' is not one straight run", grid_.At(cells[0])));
            }
        }
        return step;
    }

    /// How unfit a pin's end is for its ring: it would rather be in the open than in masonry, and near the edge.
    int Unfitness(Cell end, Cell step) const {
        // The 22 for masonry outweighs any distance, as a pin of two cells or more leaves at most
        // 20 cells between its end and the edge.
        int unfitness = grid_.At(end + step) == Grid::kMasonry ? Grid::kMostRows : 0;
        while (grid_.Contains(end += step)) ++unfitness;
        return unfitness;
    }

    void ReadPin(char name) {
        const std::vector<Cell> cells = grid_.CellsOf(name);
        if (cells.empty()) return;
        if (cells.size() < 2) map_.Fail(fmt::format("the pin '{}' needs two cells or more", name));
        const Cell step = StepOf(cells);
        const auto options = OptionsOf<PinOptions>("pins", std::string(1, name));

        Vec2 collar = grid_.CenterOf(cells.front());
        Vec2 tip = grid_.CenterOf(cells.back());
        // Above zero, the ring stays at the first cell; below, the ends are swapped. With a side
        // given, zero means that the pin lies across it. Otherwise the difference is a whole
        // number, and the half settles a tie for the left or upper end: 3 cells to the edge at
        // both ends give 0.5.
        const float towardRing = options.ring ? glm::dot(DirectionOf(*options.ring), collar - tip)
                                              : Unfitness(cells.back(), step) - Unfitness(cells.front(), -step) + 0.5f;
        if (towardRing == 0) map_.Fail(fmt::format("the pin '{}' has no end on that side", name));
        if (towardRing < 0) std::swap(collar, tip);

        // The shaft fills its cells, and its point goes on into what it rests in.
        const Vec2 cellAlong = (tip - collar) / static_cast<float>(cells.size() - 1);
        // A lying pin is raised until its upper edge meets the top of its cells, where the feet of
        // things standing in the row above are.
        const Vec2 lift(0, step.y == 0 ? (kCell - PinShape::kThickness) / 2 : 0);
        PinPlan pin{name, collar - cellAlong / 2.0f + lift,
                    tip + cellAlong / 2.0f + glm::normalize(cellAlong) * PinShape::kPointLength + lift};
        // A diagonal pin glides by its own length unless the file says otherwise, so it counts as
        // a free pin even without options.
        if (step.x != 0 && step.y != 0) pin.slide = glm::distance(pin.collar, pin.tip);
        // A slide of 2 is 0.8 for a straight pin and about 1.13 for a diagonal one.
        if (options.slide) pin.slide = *options.slide * glm::length(cellAlong);
        plan_.pins.push_back(pin);
    }

    /// A ring that starts on another pin would never be stopped by it.
    void RequireClearRings() const {
        for (const PinPlan& pin : plan_.pins) {
            for (const PinPlan& other : plan_.pins) {
                if (!RunsInto(pin, other, PinShape::kRingLength + PinShape::kThickness)) continue;
                map_.Fail(fmt::format("the ring of '{}' needs two cells between it and '{}'", pin.name, other.name));
            }
        }
    }

    void ReadRope(char name) {
        const std::vector<Cell> cells = grid_.CellsOf(name);
        if (cells.empty()) return;
        if (StepOf(cells) != Grid::kDown) map_.Fail(fmt::format("the rope '{}' does not hang straight", name));

        const Vec2 halfCell(0, kCell / 2);
        Vec2 bottom = grid_.CenterOf(cells.back()) - halfCell;
        // The load is the thing drawn in the cell right below the rope's last one. It is matched
        // by cell, as its position may already be shifted.
        const auto load = std::ranges::find(plan_.things, cells.back() + Grid::kDown, &ThingPlan::cell);
        if (load == plan_.things.end()) map_.Fail(fmt::format("nothing hangs from the rope '{}'", name));
        // Only what has a place to tie a rope to has a body that a rope can hold.
        if (load->kind->hook <= 0)
            map_.Fail(fmt::format("a {} cannot hang from the rope '{}'", load->kind->name, name));
        // A shifted load takes its rope along, which is shortened or lengthened by as much as the load is lifted.
        const Vec2 shift = OptionsOf<ThingOptions>("things", load->name).shift * kCell;
        // The top takes the sideways shift only, so the rope stays upright while its length
        // changes. A rope of one cell is 0.4 long, so a load lifted by a whole cell leaves nothing
        // of it and fails below.
        const Vec2 top = grid_.CenterOf(cells.front()) + halfCell + Vec2(shift.x, 0);
        bottom += shift;
        if (bottom.y >= top.y) map_.Fail(fmt::format("the {} is lifted above its rope '{}'", load->name, name));
        // Replaces the position from ReadThings: a load with a hook of 0.3 is placed 0.3 below the
        // rope's end, whether or not its kind stands.
        load->position = bottom - Vec2(0, load->kind->hook);
        plan_.ropes.push_back({name, top, bottom, load->name});
    }

    /// What the hero is after, or else the middle of the map.
    Vec2 Goal() const {
        const std::map<EQuestType, const char*> goals{{EQuestType::SaveHostage, "princess"},
                                                      {EQuestType::OpenChest, "chest"},
                                                      {EQuestType::CollectRoomItem, "roomItem"}};
        if (goals.contains(plan_.quest)) {
            // The bare name finds the first of its kind in reading order. A map without one cannot
            // meet its quest, so it fails here.
            const ThingPlan* goal = FindThing(goals.at(plan_.quest));
            if (!goal) map_.Fail(fmt::format("the quest needs a {}", goals.at(plan_.quest)));
            return goal->position;
        }
        if (plan_.quest != EQuestType::Collect) return grid_.Bounds().Center();
        const auto gems = std::ranges::find(plan_.pools, "gems", &PoolPlan::name);
        if (gems == plan_.pools.end()) map_.Fail("the quest needs gems");
        // Takes one gem from the middle of the list instead of an average, which could fall
        // between two separate heaps.
        return gems->particles[gems->particles.size() / 2];
    }

    void TurnThings() {
        const ThingPlan* hero = FindThing("hero");
        const Vec2 goal = Goal();
        for (ThingPlan& thing : plan_.things) {
            // The hero looks toward the goal and the others toward the hero. On the same x a thing
            // faces right, and a face from the file overrides either.
            const float watched = &thing == hero ? goal.x : hero->position.x;
            const Side natural = watched < thing.position.x ? Side::left : Side::right;
            thing.face = OptionsOf<ThingOptions>("things", thing.name).face.value_or(natural);
        }
    }

    void MarkKeyPins() {
        // A "keys" list in the file replaces the solution as the source, even if it is empty.
        // Ropes in either list are passed over, since FindPin knows pins alone.
        const Node* keys = file_.Find("keys");
        for (const Move& move : keys ? plan_.ReadMoves(*keys) : plan_.solution) {
            if (PinPlan* pin = FindPin({&move.target, 1})) pin->key = true;
        }
    }

    /// Why a thing may stay inert, and how this level differs from those it resembles.
    void ReadNotes() {
        for (const auto& [name, reason] : Optional("keep").Entries()) {
            const bool isPool = std::ranges::find(plan_.pools, name, &PoolPlan::name) != plan_.pools.end();
            if (!FindThing(name) && !isPool) reason.Fail(fmt::format("the map has no '{}'", name));
            plan_.keep[name] = RequireWords(reason);
        }
        for (const auto& [key, difference] : Optional("like").Entries()) {
            // Splits the key at its first digit: "HardLevel3" gives "HardLevel" and "3". "Level3b"
            // fails because its number is "3b", and "Level" because its number is empty.
            const std::string_view number =
                std::string_view(key).substr(std::min(key.find_first_of("0123456789"), key.size()));
            const std::string_view prefix = std::string_view(key).substr(0, key.size() - number.size());
            if ((prefix != "Level" && prefix != "HardLevel") || number.empty() ||
                number.find_first_not_of("0123456789") != std::string_view::npos) {
                difference.Fail(fmt::format("'{}' is not a level", key));
            }
            if (key == plan_.key) difference.Fail("a level is not like itself");
            plan_.like[key] = RequireWords(difference);
        }
    }

    static const std::string& RequireWords(const Node& note) {
        if (note.Text().find_first_not_of(' ') == std::string::npos) note.Fail("say why in a few words");
        return note.Text();
    }

    const Node& file_;
    const Node& map_;
    LevelPlan& plan_;
    const Grid& grid_;
};

}  // namespace

LevelPlan LevelPlan::Load(std::string_view key) {
    // Kept in a local for the whole load, because the reader refers to it.
    const Node file = Assets::Document(fmt::format("levels/{}", key));
    LevelPlan plan;
    // Set before reading, since ReadNotes compares the level with those it is said to be like.
    plan.key = key;
    plan.isHard = key.starts_with("Hard");
    // Starts after the last character that is not a digit, so "HardLevel3" gives 3. A key without
    // digits at its end leaves the number at 0.
    std::from_chars(key.data() + key.find_last_not_of("0123456789") + 1, key.data() + key.size(), plan.number);
    PlanReader(file, plan).Read();
    return plan;
}

std::vector<Move> LevelPlan::ReadMoves(const Node& list) const {
    constexpr float kLongestPause = 30;
    std::vector<Move> moves;
    for (const Node& item : list.Items()) {
        const std::string& text = item.Text();
        // A lone digit is a rope and a pause needs its unit, so "4" cuts a rope while "4s" waits.
        // The list [a, 4s, b] gives 'a' a pause of 4 and leaves 'b' the usual 2.5.
        if (text.size() == 1 && Targets().find(text[0]) != std::string::npos) {
            moves.push_back({text[0]});
            continue;
        }
        float pause = 0;
        const char* unit = std::from_chars(text.data(), text.data() + text.size(), pause).ptr;
        // Text that does not start with a number leaves the pause at 0 and the unit at the text's
        // start, so it fails here. The range is tested in the negative so that "nans" fails too. A
        // second pause in a row replaces the first.
        if (moves.empty() || std::string_view(unit) != "s" || !(pause > 0 && pause <= kLongestPause)) {
            item.Fail(fmt::format("'{}' is not a pin, a rope or a pause after one", text));
        }
        moves.back().pause = pause;
    }
    return moves;
}

std::string LevelPlan::Targets() const {
    std::string names;
    for (const PinPlan& pin : pins) names += pin.name;
    for (const RopePlan& rope : ropes) names += rope.name;
    return names;
}

std::set<std::string> LevelPlan::Mechanics() const {
    std::set<std::string> names;
    // Takes the kind's name, not the thing's, so a second one of a kind adds nothing.
    for (const ThingPlan& thing : things) names.insert(thing.kind->name);
    for (const PoolPlan& pool : pools) names.insert(pool.name);
    if (!ropes.empty()) names.insert("rope");
    for (const PinPlan& pin : pins) {
        if (pin.slide) names.insert("freePin");
        // A pin without a slide is followed for 22 cells, or 8.8, beyond its ring's length, which
        // is enough to cross the largest map even on a diagonal of 15 columns.
        const float reach = PinShape::kRingLength + pin.slide.value_or(Grid::kMostRows * kCell);
        for (const PinPlan& other : pins) {
            if (RunsInto(pin, other, reach) || RunsIntoEnd(pin, other, reach)) names.insert("blockedPin");
        }
    }
    names.erase("hero");
    return names;
}

}  // namespace vantry
