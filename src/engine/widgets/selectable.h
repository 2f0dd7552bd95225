#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_handlers.h"

namespace vantry {

class Image;

/// The base of the controls that are pressed: it catches the pointer in its object's rectangle and tints a graphic
/// while it is held or locked.
class Selectable : public Component, public PressHandler {
public:
    bool interactable = true;
    /// The graphic that shows the state; the one on the same object when not set.
    Ref<Graphic> targetGraphic;
    Color pressedTint{0.88f, 0.88f, 0.88f, 1};
    Color disabledTint{0.72f, 0.72f, 0.72f, 1};

    void Describe(Fields& fields) override;
    void LateUpdate() override;
    void OnDisable() override;

    /// Whether it responds: it is enabled and active, and neither it nor a group above it is locked.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    /// The graphic that shows the state, or null.
    Graphic* TargetGraphic() const;
    /// That graphic, which must be an image.
    Image& TargetImage() const;

    bool CatchesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace vantry
