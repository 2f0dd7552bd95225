/*
 * Queues what is posted and hands it out in the input phase of each frame, stopping after a press
 * or a release so that code polling once a frame misses neither. The first finger down becomes the
 * primary pointer, which the polled state follows, while the finger events are raised for every
 * finger.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/frame.h"

namespace vantry {

Input::Input() : frame_(OnFrame(Phase::Input, [this] { DeliverFrame(); })) {}

void Input::Post(InputEvent event) {
    queue_.push_back(std::move(event));
}

void Input::PostTap(Vec2 position) {
    Post(PointerInput{PointerAction::Down, position});
    Post(PointerInput{PointerAction::Up, position});
}

void Input::PostKey(Key key) {
    Post(KeyInput{key, true});
    Post(KeyInput{key, false});
}

void Input::PostCancel() {
    // Queued presses count too, or one would begin after the cancel and stay down. A cancel whose
    // id is not down on delivery does nothing.
    std::set<int> ids;
    for (const Finger& finger : fingers_) ids.insert(finger.id);
    for (const InputEvent& event : queue_) {
        if (const auto* pointer = std::get_if<PointerInput>(&event)) ids.insert(pointer->id);
    }
    for (const int id : ids) Post(PointerInput{PointerAction::Cancel, {}, id});
}

const Finger* Input::FindFinger(int id) const {
    const auto found = std::ranges::find(fingers_, id, &Finger::id);
    return found == fingers_.end() ? nullptr : &*found;
}

void Input::DeliverFrame() {
    pointerDown_ = pointerUp_ = false;
    keysDown_.clear();

    bool moved = false;
    while (!queue_.empty()) {
        const InputEvent event = queue_.front();
        const auto* pointer = std::get_if<PointerInput>(&event);
        const bool held = pointer && FindFinger(pointer->id);
        // The release stays queued if its pointer is down and a held one has moved in this frame.
        // Down, move, move, up thus takes three frames: the press, both moves, the release.
        if (held && moved && pointer->action == PointerAction::Up) break;

        queue_.pop_front();
        std::visit([this](const auto& each) { Deliver(each); }, event);

        // Whether the finger was down is compared before and after delivery, so a repeated Down
        // for a held finger, which acts as a move, does not end the frame.
        const bool pressedOrReleased = pointer && held != (FindFinger(pointer->id) != nullptr);
        if (pressedOrReleased) break;
        moved |= held;
    }
}

void Input::Deliver(const PointerInput& pointer) {
    const auto finger = std::ranges::find(fingers_, pointer.id, &Finger::id);
    if (finger == fingers_.end()) {
        if (pointer.action == PointerAction::Down) Press(pointer);
        return;
    }

    finger->cancelled = pointer.action == PointerAction::Cancel;
    // A cancel carries no real position, so the last known one is kept.
    if (!finger->cancelled) finger->position = pointer.position;
    const Finger report = *finger;
    if (primary_ == report.id) pointerPosition_ = report.position;

    if (pointer.action != PointerAction::Up && !report.cancelled) {
        onFingerMove(report);
        return;
    }
    fingers_.erase(finger);
    if (primary_ == report.id) {
        // No other finger that is down takes over; the next press becomes the primary one.
        primary_.reset();
        pointerUp_ = true;
    }
    onFingerUp(report);
}

void Input::Press(const PointerInput& pointer) {
    const Finger finger{pointer.id, pointer.position, pointer.position, IsOverInterface(pointer.position)};
    if (!primary_) {
        primary_ = finger.id;
        pointerDown_ = true;
        pointerPosition_ = finger.position;
    }
    fingers_.push_back(finger);
    onFingerDown(finger);
}

void Input::Deliver(const KeyInput& key) {
    if (!key.down) {
        keysHeld_.erase(key.key);
        return;
    }
    // A repeat finds the key already held, so it raises onKey again but does not count as newly
    // down.
    if (keysHeld_.insert(key.key).second) keysDown_.insert(key.key);
    onKey(key.key);
}

}  // namespace vantry
