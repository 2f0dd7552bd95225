/*
 * Compares the lines that VANTRY_CONSOLE writes, prefix and colour included, and looks for a debug
 * ray in a captured picture. ENABLE_LOG has to be defined before console.h is included for the
 * calls to have an effect.
 */
#define ENABLE_LOG
#include "foundation/util/console.h"

#include "support/engine_test.h"
#include "support/screenshot.h"

namespace vantry {
namespace {

using testing::ElementsAre;
using ConsoleTest = EngineTest;

// Builds the expected start of a line. The brackets are coloured by level, and the header between
// them is not.
std::string Prefix(std::string_view color, std::string_view header) {
    return fmt::format("<color={}>[</color> {} <color={}>]</color> ", color, header, color);
}

TEST_F(ConsoleTest, OnlyAPatternWithArgumentsIsFormatted) {
    const LogCapture log;
    // Without arguments the text is passed on untouched, so braces that name no argument do no
    // harm.
    VANTRY_CONSOLE(Log("Net", "{ok}"));
    // The header stays "{0}", while in the pattern {1} is 2 and {0} is 3.
    VANTRY_CONSOLE(Warning("{0}", "{1} of {0}", 3, 2));
    VANTRY_CONSOLE(Error("Net", nullptr));
    EXPECT_THAT(log.Lines(), ElementsAre(Prefix("#64E8FF", "Net") + "{ok}", Prefix("#FFD364", "{0}") + "2 of 3",
                                         Prefix("#FF6471", "Net")));
}

TEST_F(ConsoleTest, AnExceptionKeepsItsCause) {
    const LogCapture log;
    try {
        try {
            throw std::runtime_error("disk full");
        } catch (...) {
            // Must run inside the catch block, because it attaches the exception being handled as
            // the cause.
            std::throw_with_nested(std::runtime_error("not saved"));
        }
    } catch (const std::exception& e) {
        VANTRY_CONSOLE(Exception("Save", e));
    }
    EXPECT_THAT(log.Lines(), ElementsAre(Prefix("#FF6471", "Save") + "not saved\ncaused by: disk full"));
}

TEST_F(ConsoleTest, ARayShowsForItsDuration) {
    Restart({.debug = true});
    Build("Camera: {}");
    const Color red{1, 0, 0, 1};
    // Takes a new picture at each call, so both checks see the current frame.
    const auto shows = [&] { return LooksLike(PixelAt(CaptureScene(), {300, 480}), red); };
    VANTRY_CONSOLE(DrawRay({-1, 0, 0}, {3, 0, 0}, red, 1));
    RunFor(0.9f);
    EXPECT_TRUE(shows());
    // 0.9 + 0.2 = 1.1 seconds, just past the ray's one second.
    RunFor(0.2f);
    EXPECT_FALSE(shows());
}

}  // namespace
}  // namespace vantry
