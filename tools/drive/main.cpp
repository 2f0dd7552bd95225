/*
 * Feeds a script, from a file or standard input, to a game and sends the replies to standard
 * output. Failures leave Drive as exceptions, so its return value is always 0.
 */
#include <fstream>
#include <iostream>

#include "app/drive/script.h"
#include "engine/core/errors.h"

namespace vantry {
namespace {

int Drive(const AppOptions& options, const std::string& file) {
    std::ifstream script;
    if (!file.empty()) {
        script.open(file);
        // On Linux a directory can be opened as a stream and fails only when read, so the stream's
        // state is not enough.
        if (!script || std::filesystem::is_directory(file)) throw PilotError("cannot read " + file);
    }
    {
        Pilot pilot(options);
        RunScript(pilot, file.empty() ? std::cin : script, std::cout);
    }
    // Counted after the block above has destroyed the pilot.
    if (EscapedExceptionCount() > 0) throw PilotError("an exception escaped a callback as the game closed");
    return 0;
}

}  // namespace
}  // namespace vantry

int main(int argc, char** argv) {
    const vantry::Program program{
        .name = "vantry-drive",
        .summary =
            "Plays Vantry offscreen, on a stepped clock, from a script with one command a line:\n"
            "  set KEY VALUE, wait SECONDS, until NAME, tap NAME, tap X Y, swipe X Y X Y, type TEXT,\n"
            "  solve, monkey N, get KEY, text NAME, list, shot FILE.png, kill",
        .fileHelp = "The script (default: standard input)"};
    return vantry::RunProgram(program, argc, argv, vantry::Drive);
}
