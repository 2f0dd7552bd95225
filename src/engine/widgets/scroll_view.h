#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/widgets/pointer_handlers.h"
#include "engine/widgets/ui_rect.h"

namespace vantry {

/// Moves a content rectangle inside a viewport by drags and the wheel. The content glides on after a flick, and
/// springs back when pulled past an end. It runs on unscaled time. Give the viewport a ClipMask.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    Ref<UiRect> content;
    /// The content's parent; the own object's rectangle when not set.
    Ref<UiRect> viewport;
    bool horizontal = false;
    bool vertical = true;
    /// The fraction of its speed that a glide keeps after a second.
    float decelerationRate = 0.09f;
    /// The seconds in which an overshoot shrinks to about a third.
    float elasticity = 0.07f;
    /// Raised with the normalized position in each frame in which the content has moved.
    Event<Vec2> onValueChanged;

    void Describe(Fields& fields) override;
    void LateUpdate() override;
    void OnDisable() override;

    UiRect& Viewport() const;
    /// How far it is scrolled, from (0, 0) showing the content's bottom left to (1, 1) showing its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// In the viewport's units a second.
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = Vec2(0); }

    bool CatchesPointer() const override { return true; }
    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

protected:
    /// Reports that a listener has just shifted the content, so that a drag or a glide goes on smoothly from there.
    void ShiftDragStart(Vec2 shift);

private:
    struct Drag {
        int pointerId = 0;
        Vec2 pointerStart{};
        Vec2 contentStart{};
    };

    /// The anchored positions at which the content leaves no gap in the viewport.
    Rect Limits() const;
    Vec2 InViewport(Vec2 screenPosition) const;
    /// Moves the content along the axes that scroll.
    void MoveContent(Vec2 position);
    void Glide(float seconds);

    std::optional<Drag> drag_;
    Vec2 velocity_{0};
    Vec2 lastPosition_{0};
};

}  // namespace vantry
