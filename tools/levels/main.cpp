/*
 * Checks, compares and draws levels from the command line. Run parses the arguments into a
 * Request, and the chosen subcommand leads to Check, ListSimilar, DrawSheet or DrawFilm, with
 * KeysOf turning the words for levels into keys for all four. Check and ListSimilar return a
 * verdict that becomes the exit code, while the drawing commands fail only on exceptions. Errors
 * thrown below Run are printed by main, which then returns failure.
 */
#include <algorithm>
#include <fstream>
#include <thread>

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "curve.h"
#include "engine/core/assets.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "likeness.h"
#include "pictures.h"
#include "proof.h"
#include "state/catalogue/catalogue.h"
#include "workers.h"

namespace vantry {
namespace {

// Shared by all subcommands: exactly one is parsed, so `keys` and `picture` can each be bound to
// several of them, and fields without an option there keep these defaults.
struct Request {
    AppOptions options;
    std::vector<std::string> keys;
    std::vector<std::string> moves;
    std::string picture;
    std::filesystem::path orders;
    std::size_t shown = 30;
    bool allOrders = false;
    bool curve = false;
    int moreSeeds = 0;
    // hardware_concurrency may return 0 when the number is unknown, hence the floor of one job.
    unsigned jobs = std::max(std::thread::hardware_concurrency(), 1u);
};

/// The levels asked for, where "Level5-9" is a range; without any, all of them in the order of play.
std::vector<std::string> KeysOf(const Request& request) {
    // The overlay has to be in place before the catalogues and the list of levels are read.
    if (!request.options.assetOverlay.empty()) Assets::Overlay(request.options.assetOverlay);
    ReadEveryCatalogue();
    std::vector<std::string> known;
    // A name without a slash is kept whole, because npos + 1 wraps to 0.
    for (const std::string& name : Assets::List("levels")) known.push_back(name.substr(name.rfind('/') + 1));
    // Shorter keys go first so that Level9 comes before Level10, which plain text order would
    // reverse. Ranges below rely on this order.
    std::ranges::sort(known, {},
                      [](const std::string& key) { return std::tuple(key.starts_with("Hard"), key.size(), key); });
    if (request.keys.empty()) return known;

    // Gives a position in `known`, never its end, so the callers can compare and add to it freely.
    const auto find = [&](const std::string& key) {
        const auto found = std::ranges::find(known, key);
        if (found == known.end()) throw InvalidArgumentError(fmt::format("there is no level '{}'", key));
        return found;
    };
    std::vector<std::string> keys;
    for (const std::string& word : request.keys) {
        const std::size_t dash = word.find('-');
        // Without a dash, npos makes this the whole word. "Level5-9" gives Level5 here, and the
        // prefix "Level" joined to "9" gives Level9 as the last.
        const auto first = find(word.substr(0, dash));
        const std::string prefix = word.substr(0, word.find_first_of("0123456789"));
        const auto last = dash == std::string::npos ? first : find(prefix + word.substr(dash + 1));
        if (last < first) throw InvalidArgumentError(fmt::format("'{}' runs backwards", word));
        // A range is a stretch of the sorted list, so a number that has no level between its two
        // ends is passed over without an error. Words that overlap add their keys twice.
        keys.insert(keys.end(), first, last + 1);
    }
    return keys;
}

bool Check(const Request& request) {
    const std::vector<std::string> keys = KeysOf(request);
    // With no levels at all the check fails instead of passing for want of problems.
    bool allOk = !keys.empty();
    std::vector<nlohmann::json> reports;
    RunInProcesses(
        keys.size(), request.jobs,
        [&](std::size_t i) {
            const Proof proof =
                Prove(keys[i], request.options, {.allOrders = request.allOrders, .moreSeeds = request.moreSeeds});
            // The first character carries the verdict beside the JSON, so that the other callback
            // needs no parsing to learn it.
            return (proof.ok ? "+" : "-") + proof.report;
        },
        [&](std::size_t i, const std::optional<std::string>& result) {
            // A level without a result gets a line of the same form, with the minus sign in front.
            // It has no difficulty, so the table leaves it out.
            const std::string line =
                result.value_or(fmt::format(R"(-{{"key":"{}","ok":false,"problems":["it crashed"]}})", keys[i]));
            allOk = allOk && line.starts_with('+');
            fmt::print("{}\n", line.substr(1));
            // Shows each report as soon as it is there, even when the output goes to a pipe or a
            // file.
            std::fflush(stdout);
            if (request.curve) reports.push_back(nlohmann::json::parse(line.substr(1)));
        });
    if (request.curve) fmt::print("\n{}", CurveTable(reports));
    return allOk;
}

/// Lists the pairs of levels that are most alike, and fails if any is too alike without saying how it differs.
bool ListSimilar(const Request& request) {
    std::vector<LevelPlan> plans;
    for (const std::string& key : KeysOf(request)) plans.push_back(LevelPlan::Load(key));
    std::map<std::string, nlohmann::json> reports;
    if (!request.orders.empty()) {
        std::ifstream lines(request.orders);
        if (!lines) throw InvalidArgumentError(fmt::format("cannot read '{}'", request.orders.string()));
        for (std::string line; std::getline(lines, line);) {
            // Skips whatever is not a report, such as the blank line and the table that --curve
            // adds to the output.
            if (!line.starts_with('{')) continue;
            nlohmann::json report = nlohmann::json::parse(line);
            // Copied out before the report is moved from. A later report on the same level
            // replaces the earlier one.
            const std::string key = report["key"];
            reports[key] = std::move(report);
        }
    }
    bool allOk = true;
    // The search needs no check for failure, as the pairs are made from these same plans. The
    // return type is spelled out to give a reference and not a copy.
    const auto notes = [&](const std::string& key) -> const std::map<std::string, std::string>& {
        return std::ranges::find(plans, key, &LevelPlan::key)->like;
    };
    for (const LevelPlan& plan : plans) {
        for (const auto& [other, difference] : plan.like) {
            // Looks among all levels, not just those asked for, so a note may name a level outside
            // the request.
            if (Assets::Exists(fmt::format("levels/{}.yaml", other))) continue;
            fmt::print("{} is like {}, which is no level\n", plan.key, other);
            allOk = false;
        }
    }
    const std::vector<Likeness> likenesses = Likenesses(plans, reports);
    for (std::size_t i = 0; i < likenesses.size(); ++i) {
        const Likeness& pair = likenesses[i];
        // A note in either level's file is enough for the pair.
        const bool told = notes(pair.first).contains(pair.second) || notes(pair.second).contains(pair.first);
        const bool tooAlike = pair.Overall() > kMostAlike && !told;
        // The loop runs on past the limit, so with 30 shown a pair in place 31 is still printed,
        // and fails the run, if it is too alike.
        if (i >= request.shown && !tooAlike) continue;
        allOk = allOk && !tooAlike;
        fmt::print("{:.3f} {} {} map {:.2f} mechanics {:.2f} orders {}{}\n", pair.Overall(), pair.first, pair.second,
                   pair.map, pair.mechanics, pair.orders ? fmt::format("{:.2f}", *pair.orders) : "-",
                   tooAlike ? "  too alike"
                   : told   ? "  like"
                            : "");
    }
    return allOk;
}

int Run(int argc, char** argv) {
    constexpr int kMostSeeds = 1000;
    constexpr unsigned kMostJobs = 256;
    constexpr std::size_t kMostShown = 100000;
    constexpr const char* kKeysHelp = "Level7, HardLevel3 or Level11-40 (default: all)";
    Request request;
    CLI::App line("Proves and draws Vantry's levels.", "vantry-levels");
    line.set_version_flag("--version", "vantry-levels " VANTRY_VERSION);
    // Subcommands inherit the fallthrough setting when they are added, so it is set first. It lets
    // --assets come after the subcommand's name.
    line.require_subcommand(1)->fallthrough();
    line.add_option("--assets", request.options.assetOverlay, "A folder whose files stand in for those of assets/")
        ->check(CLI::ExistingDirectory);

    CLI::App& check = *line.add_subcommand("check", "Play each level and print one JSON object for it");
    CLI::Option* allOrders =
        check.add_flag("--all-orders", request.allOrders, "Also try the orders of all its pins and ropes");
    // The table is made from the difficulty, which reports have only when all orders were tried.
    check.add_flag("--curve", request.curve, "Then print a table of how hard the levels are, world by world")
        ->needs(allOrders);
    CommandLine::AddNumber(check, "--seeds", request.moreSeeds, "Also play the solution with this many further seeds",
                           0, kMostSeeds);
    CommandLine::AddNumber(check, "--jobs", request.jobs, "How many at once (default: every core)", 1u, kMostJobs);
    check.add_option("KEY", request.keys, kKeysHelp);

    CLI::App& sheet = *line.add_subcommand("sheet", "Draw a contact sheet");
    sheet.add_option("OUT", request.picture, "A PNG file")->required()->check(CommandLine::NotEmpty());
    sheet.add_option("KEY", request.keys, kKeysHelp);

    CLI::App& similar = *line.add_subcommand(
        "similar", "List the pairs of levels most alike; fail if one is too alike without a like: line");
    similar
        .add_option("--orders", request.orders, "The output of a check of all orders, to compare winning orders too")
        ->check(CLI::ExistingFile);
    CommandLine::AddNumber(similar, "--show", request.shown, "How many pairs to list (default: 30)", std::size_t{1},
                           kMostShown);
    similar.add_option("KEY", request.keys, kKeysHelp);

    CLI::App& film = *line.add_subcommand("film", "Draw one level being played, and print how it ended");
    film.add_option("OUT", request.picture, "A PNG file")->required()->check(CommandLine::NotEmpty());
    // Limited to one word, or the list would also swallow the moves that follow it.
    film.add_option("KEY", request.keys, "The level")->required()->expected(1)->allow_extra_args(false);
    film.add_option("MOVE", request.moves, "As in a level's file (default: its solution)");

    try {
        CommandLine::Parse(line, argc, argv);
    } catch (const CLI::Success& help) {
        // Requests for help or the version end here with their text and exit code 0; other parse
        // errors go on to main.
        return line.exit(help);
    }
    // The game is played offline, and would say so at every start.
    const ScopedSubscription quiet = Log::Redirect([](Log::Level, std::string_view text) {
        // Goes to standard error, which keeps the JSON lines on standard output apart.
        if (text.starts_with("exception")) fmt::print(stderr, "{}\n", text);
    });
    // A subcommand converts to true if it was given on the command line.
    if (check) return Check(request) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (similar) return ListSimilar(request) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (sheet) DrawSheet(request.picture, KeysOf(request), request.options);
    if (film) DrawFilm(request.picture, KeysOf(request).front(), request.moves, request.options);
    // Reached only after a drawing. A film of a lost level still counts as success.
    return EscapedExceptionCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace vantry

int main(int argc, char** argv) {
    try {
        return vantry::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantry-levels: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
