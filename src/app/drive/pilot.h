#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/app.h"
#include "engine/scene/scene_object.h"

namespace vantry {

class Display;

/// The game did not do what a pilot waited for.
class PilotError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays a game of its own on a stepped clock, with only a finger's means. Tools and tests are built on it.
class Pilot {
public:
    /// How long it waits for anything, in seconds of the stepped clock.
    static constexpr float kPatience = 30;
    /// A day: the longest a script may wait, which no run of the stepped clock outlasts anyway.
    static constexpr float kLongestWait = 24 * 60 * 60;

    explicit Pilot(const AppOptions& options);
    ~Pilot();

    App& Game() { return app_; }

    /// Runs one frame. Workers and new web requests are given real time first, so that the clock cannot outrun them.
    void Step();
    /// Runs frames for that long; a time that is not from 0 to `kLongestWait` is a `PilotError`.
    void Wait(float seconds);
    /// Runs frames until `condition` holds, and says whether it did in time.
    bool WaitUntil(const std::function<bool()>& condition, float limitSeconds = kPatience);
    /// Runs frames until an object with that name, or a path such as "panel/title", is active; else a `PilotError`.
    SceneObject& Until(std::string_view name);

    // Positions are on the screen. Each gesture returns once the game has had all of it.

    void Tap(Vec2 position);
    /// Waits until a tap would reach that control, or that object of the world, and taps it; else a `PilotError`.
    void Tap(std::string_view name);
    void Swipe(Vec2 from, Vec2 to, float seconds = 0.2f);
    void Type(const std::string& text);

    /// Opens an offscreen display at first use.
    Display& Eyes();

private:
    void DeliverInput();

    App app_;
    float frameSeconds_;
    std::unique_ptr<Display> display_;
};

}  // namespace vantry
