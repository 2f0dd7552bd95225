#include "engine/render/window_placement.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/engine_test.h"

namespace vantry {
namespace {

constexpr float kPortrait = 9.0f / 16.0f;
constexpr WindowFrame kTitleBar{.top = 20, .left = 1, .bottom = 5, .right = 1};

TEST(WindowPlacement, AFittedWindowKeepsTheAspectAndLiesWhollyOnTheUsableArea) {
    const struct {
        DesktopRect usable;
        WindowFrame frame;
    } cases[] = {
        {{{0, 0}, {1366, 768}}, kTitleBar},     {{{0, 0}, {1366, 768}}, {}},
        {{{0, 32}, {1920, 1048}}, kTitleBar},    // a panel at the top
        {{{1920, 0}, {1080, 1920}}, kTitleBar},  // a second screen, upright
        {{{0, 0}, {800, 300}}, kTitleBar},
    };
    for (const auto& [usable, frame] : cases) {
        const DesktopRect window = FitWindow(usable, frame, kPortrait);
        const glm::ivec2 outsideMin = window.position - glm::ivec2(frame.left, frame.top);
        const glm::ivec2 outsideMax = window.position + window.size + glm::ivec2(frame.right, frame.bottom);
        SCOPED_TRACE(testing::Message() << usable.size.x << "x" << usable.size.y);
        EXPECT_GE(outsideMin.x, usable.position.x);
        EXPECT_GE(outsideMin.y, usable.position.y);
        EXPECT_LE(outsideMax.x, usable.position.x + usable.size.x);
        EXPECT_LE(outsideMax.y, usable.position.y + usable.size.y);
        EXPECT_NEAR(static_cast<float>(window.size.x) / static_cast<float>(window.size.y), kPortrait, 0.01f);
        // As tall as the share allows: the height, or the width for a low screen, is what limits it.
        const float height = std::min(usable.size.y * kDesktopShare - (frame.top + frame.bottom),
                                      (usable.size.x * kDesktopShare - (frame.left + frame.right)) / kPortrait);
        EXPECT_NEAR(window.size.y, height, 1.0f);
    }
}

TEST(WindowPlacement, ARememberedWindowStaysWhereItWasIfItIsStillOnTheDesktop) {
    const DesktopRect screens[] = {{{0, 0}, {1366, 768}}, {{1366, 0}, {1920, 1080}}};
    const struct {
        DesktopRect wanted;
        std::optional<DesktopRect> placed;
    } cases[] = {
        {{{100, 60}, {400, 600}}, DesktopRect{{100, 60}, {400, 600}}},
        {{{1500, 100}, {540, 960}}, DesktopRect{{1500, 100}, {540, 960}}},  // on the second screen
        // Partly off the first screen: moved back onto it, frame and all.
        {{{1200, -50}, {400, 600}}, DesktopRect{{965, 20}, {400, 600}}},
        // Where a screen no longer is: onto the first.
        {{{5000, 3000}, {400, 600}}, DesktopRect{{965, 163}, {400, 600}}},
        // Taller than the screen it was on: refitted by the caller.
        {{{0, 20}, {540, 960}}, std::nullopt},
    };
    for (const auto& [wanted, placed] : cases) {
        SCOPED_TRACE(testing::Message() << wanted.position.x << "," << wanted.position.y);
        EXPECT_EQ(PlaceOnDesktop(wanted, kTitleBar, screens), placed);
    }
    EXPECT_EQ(PlaceOnDesktop({{0, 0}, {100, 100}}, kTitleBar, {}), std::nullopt);
}

TEST(WindowPlacement, IsReadBackAsWrittenAndAnythingElseIsIgnored) {
    const TempFolder temp;
    const std::filesystem::path& folder = temp.Path();
    const std::filesystem::path file = folder / "window.txt";

    WritePlacement(file, {{-20, 40}, {400, 700}});
    EXPECT_EQ(ReadPlacement(file), (DesktopRect{{-20, 40}, {400, 700}}));
    WritePlacement(file, {{5, 6}, {300, 500}});
    EXPECT_EQ(ReadPlacement(file), (DesktopRect{{5, 6}, {300, 500}}));
    EXPECT_FALSE(std::filesystem::exists(folder / "window.txt.new"));

    for (const char* text : {"", "x y width height\n1 2 3\n", "x y width height\n1 2 0 100\n", "1 2 300 400\n"}) {
        std::ofstream(file) << text;
        EXPECT_EQ(ReadPlacement(file), std::nullopt) << text;
    }
    EXPECT_EQ(ReadPlacement(folder / "absent.txt"), std::nullopt);

    // A failed write names the file and leaves the last one whole.
    WritePlacement(file, {{5, 6}, {300, 500}});
    std::filesystem::create_directory(folder / "window.txt.new");
    try {
        WritePlacement(file, {{7, 8}, {300, 500}});
        ADD_FAILURE() << "the write succeeded";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
    EXPECT_EQ(ReadPlacement(file), (DesktopRect{{5, 6}, {300, 500}}));
}

}  // namespace
}  // namespace vantry
