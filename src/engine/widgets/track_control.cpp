/*
 * Turns a press or a drag into a fraction of the control's own rectangle along one axis, and hands
 * it to the derived class through OnTrack.
 */
#include "engine/widgets/track_control.h"

namespace vantry {

void TrackControl::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("handle", handle);
    fields("vertical", vertical);
}

void TrackControl::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    FollowPointer(event);
}

void TrackControl::Span(const Ref<UiRect>& part, float from, float to) const {
    if (part) part->SetAnchors(vertical ? Vec2(0, from) : Vec2(from, 0), vertical ? Vec2(1, to) : Vec2(to, 1));
}

void TrackControl::FollowPointer(const PointerEvent& event) {
    const int axis = vertical ? 1 : 0;
    const Rect track = LocalRectOf(Object());
    if (!IsInteractable() || track.Size()[axis] <= 0) return;
    // On a track from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75, and one at 120 gives
    // 1.1.
    OnTrack((Object().ToLocal(event.position) - track.min)[axis] / track.Size()[axis]);
}

}  // namespace vantry
