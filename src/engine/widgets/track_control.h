#pragma once

#include "engine/core/event.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/ui_rect.h"

namespace vantry {

/// The base of the controls whose handle is pressed and dragged along their own rectangle.
class TrackControl : public Selectable, public DragHandler {
public:
    /// A child that the control places by its anchors.
    Ref<UiRect> handle;
    /// Runs from bottom to top in place of left to right.
    bool vertical = false;
    Event<float> onValueChanged;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { FollowPointer(event); }
    bool CatchesPointer() const override { return true; }

protected:
    /// Anchors a child to a stretch of the track, given as fractions of its length.
    void Span(const Ref<UiRect>& part, float from, float to) const;

private:
    /// The finger is at that fraction of the track, or beyond an end.
    virtual void OnTrack(float fraction) = 0;

    void FollowPointer(const PointerEvent& event);
};

}  // namespace vantry
