#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/environment.h"

namespace vantry {

/// How a game is to be run.
struct AppOptions {
    Environment environment;
    /// The scene to start in, in place of the first.
    std::string scene;
    /// The size was given: a window takes it, not the one that fits the desktop or that it had last.
    bool sizeGiven = false;
    /// Frames a second. A window follows its display unless told; a stepped clock then takes 60.
    std::optional<int> fps;
    /// A folder whose files stand in for those of `assets/`.
    std::filesystem::path assetOverlay;
};

/// What differs between the programs that run a game.
struct Program {
    std::string name;
    std::string summary;
    /// The seed when none is given.
    std::uint64_t seed = 1;
    /// The help for the program's one optional file argument; empty if it takes none.
    std::string fileHelp;
};

/// The whole of such a program's `main`: reads the command line, calls `run` with the options and the file argument,
/// and turns a bad option or an exception into one line and an exit code.
int RunProgram(const Program& program, int argc, char** argv,
               const std::function<int(const AppOptions& options, const std::string& file)>& run);

}  // namespace vantry
