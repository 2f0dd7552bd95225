/*
 * Paints through a new offscreen Display for each capture, and reads and compares colours in the
 * resulting bitmap.
 */
#include "support/screenshot.h"

#include "engine/core/screen.h"
#include "engine/render/display.h"

namespace vantry {
namespace {

DisplayOptions Offscreen() {
    return {.title = "test", .size = Screen::Size(), .offscreen = true};
}

}  // namespace

Bitmap CaptureScene() {
    return Display(Offscreen()).Capture();
}

void SaveScreenshot(const std::filesystem::path& file) {
    Display(Offscreen()).SaveScreenshot(file);
}

Color PixelAt(const Bitmap& bitmap, Vec2 position) {
    // Bitmap rows count from the top and positions from the bottom: with a height of 100, y = 0
    // reads row 99.
    const std::uint32_t pixel =
        bitmap.At(static_cast<int>(position.x), bitmap.height - 1 - static_cast<int>(position.y));
    const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

bool LooksLike(Color a, Color b) {
    const Color difference = a - b;
    // In a single channel, a difference of 7/255 passes and 8/255 does not.
    return glm::length(Vec4(difference.r, difference.g, difference.b, difference.a)) < 0.03f;
}

}  // namespace vantry
