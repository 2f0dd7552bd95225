/*
 * Turns a command line into an AppOptions, hands it to the caller's `run` and maps the outcome to
 * an exit code. RunProgram sets the defaults first, DeclareOptions then binds the options to
 * fields of that same object, and the Parse functions convert text while the line is being parsed.
 * They reject a value by throwing CLI::ValidationError, a kind of CLI::ParseError, so RunProgram
 * answers with kBadUsage. The bindings hold references, so the AppOptions must outlive the parse.
 */
#include "app/options.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "engine/core/assets.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "state/data/date_text.h"

namespace vantry {
namespace {

// Tells a rejected command line apart from a later failure, which gives EXIT_FAILURE.
constexpr int kBadUsage = 2;
constexpr int kFewestFps = 10;
constexpr int kMostFps = 1000;

std::filesystem::path DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over, since the XDG rules accept absolute paths only; the
    // saves would otherwise move with the working directory.
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "vantry";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw InvalidOperationError("there is no home folder to save in; give --data-dir");
    return std::filesystem::path(home) / ".local/share/vantry";
}

Vec2 ParseSize(const std::string& text) {
    constexpr int kSmallest = 100;
    constexpr int kLargest = 8192;
    int width = 0;
    int height = 0;
    char extra = 0;
    // The result must be exactly 2: "540x960" fills both numbers, "540" gives 1, and "540x960p"
    // gives 3 because `extra` catches the tail. Five characters a number at most keep a long run
    // of digits from overflowing an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 || std::min(width, height) < kSmallest ||
        std::max(width, height) > kLargest) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kSmallest, kLargest));
    }
    return {width, height};
}

Platform ParsePlatform(const std::string& text) {
    if (text == "android") return Platform::Android;
    if (text == "iphone") return Platform::IPhone;
    if (text == "desktop") return Platform::Desktop;
    throw CLI::ValidationError("--platform", "expected android, iphone or desktop");
}

DateTime ParseDate(const std::string& text) {
    if (const auto date = ParseDateTimeText(text)) return *date;
    throw CLI::ValidationError("--date", "expected a date such as 2022-03-01T12:00");
}

std::string ParseServer(const std::string& url) {
    const std::size_t scheme = url.find("://");
    const std::string_view rest = scheme == std::string::npos ? "" : std::string_view(url).substr(scheme + 3);
    const std::string_view host = rest.substr(0, rest.find_first_of(":/?#"));
    if ((!url.starts_with("http://") && !url.starts_with("https://")) || host.empty()) {
        throw CLI::ValidationError("--server", fmt::format("'{}' is not an address such as http://host:port", url));
    }
    return url.substr(0, url.find_last_not_of('/') + 1);
}

std::string ParseScene(const std::string& name) {
    // Looked up while parsing, so a misspelt name is reported as bad usage before `run` starts.
    if (!Assets::Exists("scenes/" + name + ".yaml")) throw CLI::ValidationError("--scene", "there is no scene " + name);
    return name;
}

void DeclareOptions(CLI::App& line, AppOptions& options) {
    const auto parsed = [&line](const char* name, const char* form, auto& target, auto parse, const char* help) {
        // `store` is called after `parsed` has returned, so it copies `parse` but keeps a
        // reference to the target field. An option that is not given leaves its field as it was.
        const auto store = [&target, parse](const std::string& text) { target = parse(text); };
        line.add_option_function<std::string>(name, store, help)->type_name(form);
    };
    Environment& environment = options.environment;
    line.add_option("--data-dir", environment.dataDir, "Where saves live (default: the XDG data folder)")
        ->type_name("DIR")
        ->check(CommandLine::NotEmpty());
    parsed("--platform", "android|iphone|desktop", environment.platform, ParsePlatform,
           "The device to behave as (default: android)");
    parsed("--server", "URL", environment.serverUrl, ParseServer, "A shared vantry-server, in place of the game's own");
    line.add_flag("--offline", environment.offline, "Behave as if there were no network");
    parsed("--size", "WxH", environment.screenSize, ParseSize,
           "The size of the window (default: its last, or one that fits the screen; 540x960 offscreen)");
    CommandLine::AddNumber<std::uint64_t>(line, "--seed", environment.seed, "The source of every random choice");
    parsed("--date", "2022-03-01T12:00", environment.date, ParseDate, "Pretend that it is this local time");
    parsed("--scene", "NAME", options.scene, ParseScene, "Start in this scene");
    line.add_flag("--debug", environment.debug, "Show the debug button and log more");
    CommandLine::AddNumber<int>(line, "--fps", options.fps, "Frames a second", kFewestFps, kMostFps);
}

}  // namespace

int RunProgram(const Program& program, int argc, char** argv,
               const std::function<int(const AppOptions&, const std::string&)>& run) {
    AppOptions options;
    // Set before the parse, so that --seed can replace it.
    options.environment.seed = program.seed;
    options.environment.version = VANTRY_VERSION;
    std::string file;

    CLI::App line(program.summary, program.name);
    line.set_version_flag("--version", program.name + " " + VANTRY_VERSION);
    DeclareOptions(line, options);
    // With no help text the argument is not declared, and `file` reaches `run` empty.
    if (!program.fileHelp.empty()) line.add_option("FILE", file, program.fileHelp)->check(CommandLine::NotEmpty());
    try {
        CommandLine::Parse(line, argc, argv);
        // Asked of the parser, because the field alone cannot tell a given size from a default
        // one.
        options.sizeGiven = line.count("--size") > 0;
        // Comes after the parse, so a missing HOME matters only when no --data-dir was given.
        if (options.environment.dataDir.empty()) options.environment.dataDir = DefaultDataDir();
        if (options.environment.debug) Log::SetThreshold(Log::Level::Info);
        return run(options, file);
    } catch (const CLI::Success& help) {
        // Success is itself a ParseError, so this handler must stand before the next one. For
        // --help and --version `exit` prints the text and returns 0.
        return line.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        // Exceptions that leave `run` end here too, not only those from working out the data
        // folder.
        return EXIT_FAILURE;
    }
}

}  // namespace vantry
