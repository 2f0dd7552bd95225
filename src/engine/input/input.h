#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/input/input_event.h"

namespace vantry {

/// A finger on the screen, or the mouse while its first button is held.
struct Finger {
    int id = 0;
    Vec2 position{};
    Vec2 startPosition{};
    bool startedOverInterface = false;
    /// Set in the last report of a press that was taken away rather than let go.
    bool cancelled = false;
};

/// What the player is doing: `Service<Input>()`. Devices, tests and tools all post to its one queue, which is
/// delivered at the start of each frame. Positions are screen pixels.
///
/// A press, the movement after it and the release each get a frame of their own, however fast they came, so code that
/// looks once a frame sees where a swipe began and where it ended.
class Input {
public:
    Input();

    void Post(InputEvent event);
    /// Posts a press and a release, which take two frames to deliver.
    void PostTap(Vec2 position);
    /// Posts a key's press and release.
    void PostKey(Key key);
    /// Posts the end of every press that is, or is about to be, under way.
    void PostCancel();
    bool HasPendingEvents() const { return !queue_.empty(); }

    /// Whether the primary pointer (the first finger, or the mouse's first button) went down in this frame.
    bool PointerDown() const { return pointerDown_; }
    bool PointerHeld() const { return primary_.has_value(); }
    /// Whether the primary pointer went up in this frame.
    bool PointerUp() const { return pointerUp_; }
    /// Where the primary pointer is, or was last.
    Vec2 PointerPosition() const { return pointerPosition_; }

    /// The finger with this id while it is down. The pointer is good until the next frame.
    const Finger* FindFinger(int id) const;
    /// Whether the interface would catch a press at this position.
    bool IsOverInterface(Vec2 position) const { return interfaceTest && interfaceTest(position); }

    /// Whether the key went down in this frame.
    bool KeyDown(Key key) const { return keysDown_.contains(key); }
    bool KeyHeld(Key key) const { return keysHeld_.contains(key); }

    Event<const Finger&> onFingerDown;
    Event<const Finger&> onFingerMove;
    Event<const Finger&> onFingerUp;
    Event<const WheelInput&> onWheel;
    Event<const std::string&> onText;
    /// A key went down, or repeats.
    Event<Key> onKey;
    /// A text field began (true) or stopped (false) taking text, which is when a phone shows its keyboard.
    Event<bool> onTextWanted;

    /// Answers `IsOverInterface`. The widgets set it.
    std::function<bool(Vec2)> interfaceTest;

private:
    void DeliverFrame();
    void Deliver(const PointerInput& pointer);
    void Deliver(const WheelInput& wheel) { onWheel(wheel); }
    void Deliver(const TextInput& text) { onText(text.text); }
    void Deliver(const KeyInput& key);
    void Press(const PointerInput& pointer);

    std::deque<InputEvent> queue_;
    std::vector<Finger> fingers_;
    std::optional<int> primary_;
    Vec2 pointerPosition_{};
    bool pointerDown_ = false;
    bool pointerUp_ = false;
    std::set<Key> keysDown_;
    std::set<Key> keysHeld_;
    ScopedSubscription frame_;
};

}  // namespace vantry
