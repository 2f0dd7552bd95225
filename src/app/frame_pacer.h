#pragma once

#include <chrono>
#include <optional>

namespace vantry {

/// When a window's loop starts each frame, so that it draws no more frames than its screen can show: where the driver
/// does not wait for the screen, it would draw as fast as it could.
class FramePacer {
public:
    using Seconds = std::chrono::duration<double>;

    /// `framesPerSecond` is the screen's refresh rate, or the rate asked for.
    explicit FramePacer(int framesPerSecond);

    /// When the next frame starts, given the time now, both from the same fixed origin. Call it once before each frame.
    Seconds NextStart(Seconds now);

private:
    Seconds period_;
    std::optional<Seconds> next_;
};

}  // namespace vantry
