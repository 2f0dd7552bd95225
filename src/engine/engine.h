#pragma once

#include "engine/core/environment.h"

namespace vantry {

/// One run of the engine: its services, scenes and frame loop. Only one exists at a time, and when it ends nothing of
/// the run is left, so the next starts fresh.
class Engine {
public:
    explicit Engine(Environment environment = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs one frame, `seconds` after the last. `Phase` gives the order.
    void RunFrame(float seconds);

    /// Tells the components of a change, and stores what they write in answer: the process may not get another frame.
    void SetPaused(bool paused);
    void SetFocused(bool focused);

private:
    bool paused_ = false;
    bool focused_ = true;
};

}  // namespace vantry
