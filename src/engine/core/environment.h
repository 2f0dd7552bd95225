#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace vantry {

/// The kind of device that the game behaves as.
enum class Platform { Android, IPhone, Desktop };

/// The circumstances of one run, fixed when it starts. Reached with `Service<Environment>()`.
struct Environment {
    /// Where saves and local records live. Empty keeps everything in memory.
    std::filesystem::path dataDir;
    Platform platform = Platform::Android;
    /// The address of the online services, without a final slash.
    std::string serverUrl;
    /// Every web request fails at once.
    bool offline = false;
    /// The size of the window, in pixels, when the run starts.
    Vec2 screenSize{540, 960};
    /// The source of every random choice.
    std::uint64_t seed = 1;
    /// The local date and time at the start, which then advances with the frames. Without it the system's is used.
    std::optional<DateTime> date;
    /// Development aids are switched on.
    bool debug = false;
    /// The application's version, such as "1.0".
    std::string version = "1.0";

    bool IsMobile() const { return platform != Platform::Desktop; }
};

}  // namespace vantry
