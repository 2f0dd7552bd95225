#pragma once

#include "app/options.h"
#include "engine/engine.h"

namespace vantry {

/// One whole game, from its saves to its scenes, without a window or a clock: whoever owns it runs the frames. Only
/// one exists at a time, and the next starts as a new process would.
class App {
public:
    /// Opens the data folder; throws, with a message for the player, if it cannot be used. The first frame loads the
    /// first scene, so preferences written before it are those that the game starts from.
    explicit App(const AppOptions& options);
    /// Closes as a window does: the game is paused, and so saves.
    ~App();

    void RunFrame(float seconds);
    void SetPaused(bool paused) { engine_.SetPaused(paused); }
    void SetFocused(bool focused) { engine_.SetFocused(focused); }

private:
    void Launch();

    Engine engine_;
    std::string firstScene_;
    bool launched_ = false;
};

}  // namespace vantry
