#pragma once

#include "engine/core/math.h"

namespace vantry {

/// A finger as the interface sees it, in screen pixels.
struct PointerEvent {
    int id = 0;
    Vec2 position{};
    Vec2 pressPosition{};
};

/// The base of the interfaces through which a component takes the pointer. An event goes to the nearest enabled
/// handler on or above the object that caught the pointer.
class PointerHandler {
public:
    /// Whether the object's rectangle catches the pointer even without a graphic that does.
    virtual bool CatchesPointer() const { return false; }

protected:
    ~PointerHandler() = default;
};

/// Takes presses. Every down is followed by an up, even if the handler has been disabled meanwhile.
class PressHandler : public virtual PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows the up of a finger lifted over the handler, unless the press turned into a drag.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The finger that pressed slid off, or back on.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// Takes a press over once the finger has moved a little way.
class DragHandler : public virtual PointerHandler {
public:
    /// A finger went down, and may go on to drag.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// Hears of a drag that is let go over it, before the drag's own handler does.
class DropHandler : public virtual PointerHandler {
public:
    virtual void OnDrop(const PointerEvent&) = 0;

protected:
    ~DropHandler() = default;
};

/// Takes the mouse wheel. Notches are positive upward and to the right.
class WheelHandler : public virtual PointerHandler {
public:
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace vantry
