#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/pointer_handlers.h"

namespace vantry {

class Canvas;
class InputField;
class Selectable;

/// A control that a tap would work now, and a screen position for that tap.
struct LiveControl {
    Ref<Selectable> control;
    Vec2 position{};
};

/// All the canvases together, `Service<Interface>()`: it lays them out each frame and routes the player's input.
class Interface {
public:
    Interface();
    ~Interface();

    /// The topmost object that catches the pointer at a screen position, or null.
    SceneObject* HitAt(Vec2 position) const;
    /// The object whose handler would receive a tap there, or null.
    SceneObject* TapReceiverAt(Vec2 position) const;
    /// A screen position at which a tap on `object` would reach its control (on it, above it or, failing those, below
    /// it). There is none while it is inactive, locked, covered or out of view.
    std::optional<Vec2> TapPositionOf(const SceneObject& object) const;
    /// The controls that a tap would work now, from the bottom canvas to the top one.
    std::vector<LiveControl> LiveControls() const;

    /// The field that has the keyboard, or null.
    InputField* FocusedField() const { return focused_.Get(); }
    void Focus(InputField* field);

    /// For canvases, as they are enabled and disabled.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

private:
    /// What one finger is doing to the interface.
    struct Touch {
        Ref<PressHandler> pressed;
        Ref<DragHandler> dragged;
        bool inside = true;
        bool dragging = false;
    };

    void LayOut();
    bool IsBeingPressed(const PressHandler* handler) const;
    void OnFingerDown(const Finger& finger);
    void OnFingerMove(const Finger& finger);
    void OnFingerUp(const Finger& finger);

    std::vector<Ref<Canvas>> canvases_;
    std::map<int, Touch> touches_;
    Ref<InputField> focused_;
    std::vector<ScopedSubscription> subscriptions_;
};

}  // namespace vantry
