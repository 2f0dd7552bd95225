#include "proof.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "attempt.h"
#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "level/hazards/unit.h"
#include "level/input/stick_barrier.h"
#include "level/layout/level_builder.h"
#include "removal.h"

namespace vantry {
namespace {

constexpr float kIdleSeconds = 10;
constexpr int kLastLevelWithoutMistake = 3;
constexpr std::size_t kMostOrders = 120;
constexpr std::size_t kMostWinnersShown = 12;
constexpr std::size_t kFewestHardMoves = 5;

struct Conditions {
    std::uint64_t seed = 1;
    int fps = 30;
    float pauseFactor = 1;
};
constexpr std::array kSolutionRuns{Conditions{1, 30, 1}, Conditions{2, 60, 1}, Conditions{3, 144, 2}};

/// At most one order in this many may win.
int RarityOfWins(const LevelPlan& plan) {
    if (plan.isHard) return 10;
    if (plan.number > 40) return 3;
    return plan.number > 10 ? 2 : 1;
}

/// Every order of the targets, or a sample of them that is the same each time.
std::set<std::string> OrdersOf(std::string targets) {
    constexpr std::size_t kMostEnumerated = 5;
    std::set<std::string> orders;
    std::ranges::sort(targets);
    if (targets.size() <= kMostEnumerated) {
        do orders.insert(targets);
        while (std::ranges::next_permutation(targets).found);
        return orders;
    }
    RandomSource random;
    while (orders.size() < kMostOrders) {
        for (std::size_t i = targets.size(); i > 1; --i) std::swap(targets[i - 1], targets[random.Next() % i]);
        orders.insert(targets);
    }
    return orders;
}

/// The cells that liquid at `start` could flow to while every pin is in place.
std::set<std::pair<int, int>> ChamberAround(const LevelGrid& grid, Cell start) {
    std::set<std::pair<int, int>> chamber;
    for (std::vector<Cell> open{start}; !open.empty();) {
        const Cell cell = open.back();
        open.pop_back();
        if (!grid.Contains(cell) || grid.IsSolid(cell) || !chamber.emplace(cell.x, cell.y).second) continue;
        // Part of a pin's or a slope's cell is room, but it leads no further.
        if (LevelGrid::IsPin(grid.At(cell)) || LevelGrid::IsSlope(grid.At(cell))) continue;
        for (const Cell step : {LevelGrid::kLeft, LevelGrid::kRight, LevelGrid::kUp, LevelGrid::kDown}) {
            open.push_back(cell + step);
        }
    }
    return chamber;
}

/// A folder for the drafts of one level, removed with this object.
class Drafts {
public:
    explicit Drafts(const std::string& key)
        : folder_(std::filesystem::temp_directory_path() / fmt::format("vantry-levels-{}", getpid())),
          file_(folder_ / "levels" / (key + ".yaml")) {}
    Drafts(const Drafts&) = delete;
    ~Drafts() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    /// The folder, now holding `text` as the level's file.
    const std::filesystem::path& Holding(const std::string& text) const {
        std::filesystem::create_directories(file_.parent_path());
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << text;
        return folder_;
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
};

class Prover {
public:
    Prover(std::string key, AppOptions options) : key_(std::move(key)), options_(std::move(options)) {}

    Proof Run(const ProofRequest& request) {
        const int escapedBefore = EscapedExceptionCount();
        try {
            LeaveAlone();
            for (const Conditions& conditions : kSolutionRuns) PlaySolution(conditions);
            for (int seed = 1; seed <= request.moreSeeds && problems_.empty(); ++seed) {
                PlaySolution({kSolutionRuns.size() + seed, 60, 1});
            }
            PlayMistake();
            if (request.allOrders && problems_.empty()) {
                PlayAllOrders();
                for (const char target : plan_.Targets()) {
                    if (!Matters(target)) problems_.push_back(fmt::format("'{}' makes no difference", target));
                }
                TakeOutEachThing();
            }
        } catch (const std::exception& error) {
            problems_.emplace_back(error.what());
        }
        if (EscapedExceptionCount() != escapedBefore) problems_.emplace_back("an exception escaped a callback");

        nlohmann::ordered_json report{
            {"key", key_},       {"ok", problems_.empty()},          {"moves", plan_.solution.size()},
            {"orders", orders_}, {"winningOrders", winners_.size()}, {"mechanics", mechanics_}};
        if (request.allOrders && orders_ > 0) {
            report["targets"] = plan_.Targets().size();
            report["decoys"] = Decoys();
            report["difficulty"] = std::round(Difficulty() * 10) / 10;
        }
        if (!winners_.empty() && winners_.size() <= kMostWinnersShown) report["winners"] = winners_;
        if (!problems_.empty()) report["problems"] = problems_;
        return {problems_.empty(), report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
    }

private:
    AppOptions Under(const Conditions& conditions) const {
        AppOptions options = options_;
        options.environment.seed = conditions.seed;
        options.fps = conditions.fps;
        return options;
    }

    void LeaveAlone() {
        Attempt attempt(key_, Under({}));
        plan_ = attempt.player.Plan();
        if (plan_.key != key_) throw PilotError("the game opened " + plan_.key + " instead");
        mechanics_ = plan_.Mechanics();
        // The legend that the plan points into lasts as long as the game.
        removals_ = RemovalsOf(Assets::Document("levels/" + key_), plan_);
        if (attempt.pilot.WaitUntil([&] { return attempt.player.IsDecided(); }, kIdleSeconds)) {
            problems_.emplace_back("left alone, it is won or lost");
        }
        for (const PoolPlan& pool : plan_.pools) {
            if (!IsInPlace(pool, *attempt.player.Level().Find(pool.name))) {
                problems_.push_back(fmt::format("left alone, the {} leaks or changes", pool.name));
            }
        }
    }

    bool IsInPlace(const PoolPlan& plan, const SceneObject& pool) const {
        for (int i = 0; i < pool.ChildCount(); ++i) {
            const SceneObject& particle = pool.Child(i);
            const auto* unit = particle.GetComponent<Unit>();
            if (!particle.ActiveSelf() || (unit && unit->activeChangeStone)) return false;
            const Cell start = plan_.grid.CellAt(plan.particles.at(static_cast<std::size_t>(i)));
            const Cell now = plan_.grid.CellAt(particle.Position());
            if (!ChamberAround(plan_.grid, start).contains({now.x, now.y})) return false;
        }
        return true;
    }

    void PlaySolution(const Conditions& conditions) {
        Attempt attempt(key_, Under(conditions));
        const std::size_t made = attempt.player.Play(plan_.solution, conditions.pauseFactor);
        const Outcome outcome = attempt.player.AwaitOutcome();
        if (outcome == Outcome::Won && made == plan_.solution.size()) return;
        problems_.push_back(
            fmt::format("with seed {} at {} frames a second the solution is {} after {} of its {} moves",
                        conditions.seed, conditions.fps, EnumName(outcome), made, plan_.solution.size()));
    }

    void PlayMistake() {
        if (plan_.mistake.empty() && !plan_.isHard && plan_.number <= kLastLevelWithoutMistake) return;
        const Outcome outcome = Play(plan_.mistake).first;
        if (outcome != Outcome::Lost) problems_.push_back(fmt::format("the mistake is {}", EnumName(outcome)));
    }

    /// The outcome, and how many of the moves it took; in the level that `draft` holds, if there is one.
    std::pair<Outcome, std::size_t> Play(const std::vector<Move>& moves,
                                         const std::filesystem::path& draft = {}) const {
        Attempt attempt(key_, Under({}), draft);
        const std::size_t made = attempt.player.Play(moves);
        return {attempt.player.AwaitOutcome(), made};
    }

    /// A move takes the pause that it has in the solution, which is how long its effect needs.
    std::vector<Move> MovesFor(const std::string& order) const {
        std::vector<Move> moves;
        for (const char target : order) {
            const auto recorded = std::ranges::find(plan_.solution, target, &Move::target);
            moves.push_back(recorded == plan_.solution.end() ? Move{target} : *recorded);
        }
        return moves;
    }

    /// Calls `judge` with each order, whether it wins and the moves that decided it, until it returns false. Runs
    /// repeat, so orders that begin with the moves that decided the last one end as it did.
    template <class Judge>
    void PlayOrders(const std::vector<std::string>& orders, const std::filesystem::path& draft, Judge judge) const {
        std::string decidedBy = "?";
        Outcome outcome{};
        for (const std::string& order : orders) {
            if (!order.starts_with(decidedBy)) {
                const auto [result, made] = Play(MovesFor(order), draft);
                outcome = result;
                decidedBy = order.substr(0, made);
            }
            if (!judge(order, outcome == Outcome::Won, std::string_view(decidedBy))) return;
        }
    }

    void PlayAllOrders() {
        const std::set<std::string> orders = OrdersOf(plan_.Targets());
        std::string shorter;
        PlayOrders({orders.begin(), orders.end()}, {}, [&](const std::string& order, bool won, std::string_view by) {
            ++orders_;
            if (won) winners_.push_back(order);
            if (won && by.size() < plan_.solution.size() && shorter.empty()) shorter = by;
            return true;
        });
        // Every move of the solution is needed only if no fewer moves win, in whatever order.
        if (!shorter.empty()) problems_.push_back(fmt::format("'{}' wins with fewer moves than the solution", shorter));
        if (std::ssize(winners_) * RarityOfWins(plan_) > orders_) {
            problems_.push_back(fmt::format("more than one order in {} wins", RarityOfWins(plan_)));
        }
        if (plan_.isHard && plan_.solution.size() < kFewestHardMoves) problems_.emplace_back("too few moves");

        std::vector<Move> atOnce;
        for (const char target : plan_.Targets()) atOnce.push_back({target, 0});
        const bool mayBeEasy = !plan_.isHard && plan_.number <= kLastLevelWithoutMistake;
        if (!mayBeEasy && Play(atOnce).first == Outcome::Won) problems_.emplace_back("pulling everything at once wins");
    }

    /// A move of the solution matters if the level is not won without it, even by a hero who does not wait for it. A
    /// decoy matters if it spoils the solution at some point.
    bool Matters(char target) const {
        std::vector<Move> moves = plan_.solution;
        if (std::erase_if(moves, [&](const Move& move) { return move.target == target; }) > 0) {
            Attempt attempt(key_, Under({}));
            std::erase_if(MapLevelManager::Instance->lstAllStick, [&](const Ref<StickBarrier>& pin) {
                return pin->Object().Parent()->Name() == NameOfTarget(target);
            });
            attempt.player.Play(moves);
            return attempt.player.AwaitOutcome() != Outcome::Won;
        }
        for (auto place = std::ssize(moves) - 1; place >= 0; --place) {
            moves = plan_.solution;
            moves.insert(moves.begin() + place, Move{target});
            if (Play(moves).first != Outcome::Won) return true;
        }
        return false;
    }

    /// Plays the level without each thing and pool in turn. Each must change the outcome of the solution or of the
    /// mistake, or whether some order wins, unless the level's file says why it may stay inert. Orders are compared on
    /// the same orders as the level's own, winners first, and the comparison stops at the first that differs.
    void TakeOutEachThing() {
        const Drafts drafts(key_);
        const std::set<std::string> winners(winners_.begin(), winners_.end());
        std::vector<std::string> orders(winners_.begin(), winners_.end());
        for (const std::string& order : OrdersOf(plan_.Targets())) {
            if (!winners.contains(order)) orders.push_back(order);
        }
        for (const Removal& removal : removals_) {
            if (plan_.keep.contains(removal.name)) continue;
            const std::filesystem::path& draft = drafts.Holding(removal.text);
            if (Play(plan_.solution, draft).first != Outcome::Won) continue;
            if (!plan_.mistake.empty() && Play(plan_.mistake, draft).first != Outcome::Lost) continue;
            bool changed = false;
            PlayOrders(orders, draft, [&](const std::string& order, bool won, std::string_view /*decidedBy*/) {
                changed = won != winners.contains(order);
                return !changed;
            });
            if (!changed) problems_.push_back(fmt::format("taking out the {} changes nothing", removal.name));
        }
    }

    /// The targets that the solution leaves alone.
    std::size_t Decoys() const {
        const std::string targets = plan_.Targets();
        return static_cast<std::size_t>(std::ranges::count_if(targets, [&](char target) {
            return std::ranges::find(plan_.solution, target, &Move::target) == plan_.solution.end();
        }));
    }

    /// Moves to make and decoys to see through, and a step for each halving of the share of orders that win: the
    /// solution counts as a winner even where it needs pauses that no plain order has.
    double Difficulty() const {
        const double share = std::max<double>(std::ssize(winners_), 1) / static_cast<double>(orders_);
        return static_cast<double>(plan_.solution.size() + Decoys()) - std::log2(std::min(share, 1.0));
    }

    std::string key_;
    AppOptions options_;
    LevelPlan plan_;
    std::set<std::string> mechanics_;
    std::vector<Removal> removals_;
    int orders_ = 0;
    std::vector<std::string> winners_;
    std::vector<std::string> problems_;
};

}  // namespace

Proof Prove(const std::string& key, const AppOptions& options, const ProofRequest& request) {
    return Prover(key, options).Run(request);
}

}  // namespace vantry
