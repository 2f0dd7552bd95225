#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

namespace vantry {

/// The keys that the game can tell apart. `Paste` is the platform's shortcut for it.
enum class Key { Space, Enter, Escape, Backspace, Delete, Left, Right, Home, End, Paste };

enum class PointerAction {
    Down,
    Move,
    Up,
    /// The press ends without the player having let go, as when the window loses focus. It never makes a click.
    Cancel,
};

/// A finger, or the mouse with its first button, at a screen position.
struct PointerInput {
    PointerAction action = PointerAction::Move;
    Vec2 position{};
    /// Tells fingers apart for as long as they are down.
    int id = 0;
};

/// The wheel turned over a screen position. Notches are positive upward and to the right.
struct WheelInput {
    Vec2 position{};
    Vec2 notches{};
};

/// Typed characters, in UTF-8.
struct TextInput {
    std::string text;
};

/// A key went down (again, if it repeats) or up.
struct KeyInput {
    Key key = Key::Space;
    bool down = true;
};

/// Something the player did.
using InputEvent = std::variant<PointerInput, WheelInput, TextInput, KeyInput>;

}  // namespace vantry
