#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace vantry {

struct DisplayOptions {
    std::string title;
    /// The size of the picture offscreen, or of the inside of the window when `sizeGiven`. Otherwise a window takes
    /// its size from `placementFile`, or fits the desktop at this aspect.
    Vec2 size{540, 960};
    bool sizeGiven = false;
    /// Draw into memory, needing no screen.
    bool offscreen = false;
    bool vsync = true;
    /// Where the window's last place and size are kept, read as it opens and written as it closes (unless `sizeGiven`).
    /// Empty: nowhere.
    std::filesystem::path placementFile;
    /// An SVG file drawn as the window's icon; none if empty.
    std::filesystem::path icon;
    /// The class by which the desktop matches the window with its launcher and icon; empty: the program's name.
    std::string windowClass;
};

/// What the last frame cost.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    std::size_t textureBytes = 0;
};

/// The service through which the game asks for a screenshot: the file, and how many times the screen's size.
struct ScreenshotRequests {
    /// The display answers, if there is one.
    Event<const std::filesystem::path&, int> requested;
};

/// The window that the scene is painted in. It is optional: without one the game runs whole and rasterises nothing.
/// It reads no events. At most one may exist at a time.
class Display {
public:
    /// Opens the window and sets the screen's size. Throws if there is no screen or no graphics driver.
    explicit Display(const DisplayOptions& options);
    ~Display();

    /// Makes the screen's size that of the window. Call it at the start of a frame.
    void SyncScreenSize();
    /// The frames a second of the screen that the window is on; 60 where the system does not say.
    int RefreshRate() const;
    /// Paints the scene and shows it.
    void Draw();
    /// Paints the scene at full quality and returns the pixels.
    Bitmap Capture(int enlargement = 1);
    /// Writes a Capture as a PNG file, or throws.
    void SaveScreenshot(const std::filesystem::path& file, int enlargement = 1);

    DrawStats Stats() const;

private:
    class Window;
    std::unique_ptr<Window> window_;
    ScopedSubscription requests_;
};

/// Writes a PNG file, or throws.
void SavePng(Bitmap bitmap, const std::filesystem::path& file);

}  // namespace vantry
