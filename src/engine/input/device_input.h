#pragma once

#include <cstdint>
#include <map>

#include "engine/core/event.h"

union SDL_Event;

namespace vantry {

/// Reads the window system's events: mouse, touch, wheel, keys and text go to `Input`, a new size goes to `Screen`,
/// and the rest are announced here. Make it after the window.
class DeviceInput {
public:
    DeviceInput();

    /// Handles everything that has arrived. Call it before each frame.
    void Poll();
    void Handle(const SDL_Event& event);

    /// The player closed the window.
    Event<> onQuit;
    /// The window gained (true) or lost (false) the focus.
    Event<bool> onFocus;
    /// The window was minimised or sent to the background (true), or came back (false).
    Event<bool> onPause;

private:
    void HandleMouse(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void SetPaused(bool paused);

    /// The pointer id of each finger that is down, by the system's own.
    std::map<std::int64_t, int> fingers_;
    int lastPointerId_ = 0;
    bool paused_ = false;
    ScopedSubscription textWanted_;
};

}  // namespace vantry
