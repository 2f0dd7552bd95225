/*
 * Moves a content rectangle inside a viewport by finger, wheel or glide. Drag and wheel events set
 * the position at once; LateUpdate then measures the speed during a drag or runs the glide after
 * it, and raises onValueChanged if the content has moved. Limits gives the range of anchored
 * positions that these paths clamp to, and MoveContent keeps a locked axis still.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"

namespace vantry {
namespace {

constexpr float kUnitsPerNotch = 140;
/// The rate of the exponential decay of a glide that has run past an end.
constexpr float kOvershootFriction = 30;
/// How quickly the measured speed of a drag follows the finger.
constexpr float kVelocityResponse = 24;
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.5f;
/// The farthest that the content can be pulled past an end, as a fraction of the viewport.
constexpr float kLongestStretch = 0.35f;

Vec2 Clamped(Vec2 position, const Rect& limits) {
    return glm::clamp(position, limits.min, limits.max);
}

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", content);
    fields("viewport", viewport);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("decelerationRate", decelerationRate);
    fields("elasticity", elasticity);
}

UiRect& ScrollView::Viewport() const {
    return viewport ? *viewport : Object().Require<UiRect>();
}

Rect ScrollView::Limits() const {
    const Rect view = Viewport().LocalRect();
    const Rect covered = content->Object().LocalMatrix().Bounds(content->LocalRect());
    const Vec2 position = content->AnchoredPosition();
    // Content shorter than the viewport rests against the side that its pivot is on.
    const Vec2 slack = glm::max(view.Size() - covered.Size(), 0.0f);
    // Here the content's bottom left meets the viewport's. With a view from 0 to 100 and content
    // 300 long starting at -50, the position may rise by 50 or fall by 150.
    const Vec2 highest = position + view.min - covered.min + slack * content->Pivot();
    return {highest - glm::max(covered.Size() - view.Size(), 0.0f), highest};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect limits = Limits();
    // Counted down from the highest position, so 0 shows the bottom or left end and 1 the top or
    // right.
    const Vec2 travelled = limits.max - content->AnchoredPosition();
    return {limits.Width() > 0 ? travelled.x / limits.Width() : 0,
            limits.Height() > 0 ? travelled.y / limits.Height() : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    content->Place();
    const Rect limits = Limits();
    StopMovement();
    MoveContent(limits.max - limits.Size() * position);
}

Vec2 ScrollView::InViewport(Vec2 screenPosition) const {
    return Viewport().Object().ToLocal(screenPosition);
}

void ScrollView::MoveContent(Vec2 position) {
    const Vec2 current = content->AnchoredPosition();
    const Vec2 next{horizontal ? position.x : current.x, vertical ? position.y : current.y};
    if (next != current) content->SetAnchoredPosition(next);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Starts from where the finger went down, so the content also covers the way moved before the
    // drag began. A second finger that begins a drag takes over, and the id checks then ignore the
    // first.
    if (content) drag_ = Drag{event.id, InViewport(event.pressPosition), content->AnchoredPosition()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!drag_ || drag_->pointerId != event.id || !content) return;
    const Vec2 wanted = drag_->contentStart + InViewport(event.position) - drag_->pointerStart;
    const Vec2 allowed = Clamped(wanted, Limits());
    const Vec2 pull = wanted - allowed;
    const Vec2 longest = glm::max(Viewport().Size() * kLongestStretch, 1.0f);
    // Follows at up to half speed and nears the longest stretch without reaching it: with a
    // longest of 100, a pull of 200 moves 50 past the end.
    MoveContent(allowed + pull * longest / (glm::abs(pull) + 2.0f * longest));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (drag_ && drag_->pointerId == event.id) drag_.reset();
}

void ScrollView::OnWheel(Vec2 notches) {
    if (drag_ || !content) return;
    // Most mice have one wheel, which should also work a sideways list.
    if (horizontal && !vertical && notches.x == 0) notches.x = -notches.y;
    StopMovement();
    MoveContent(Clamped(content->AnchoredPosition() - notches * kUnitsPerNotch, Limits()));
}

void ScrollView::ShiftDragStart(Vec2 shift) {
    if (drag_) drag_->contentStart += shift;
}

void ScrollView::OnDisable() {
    drag_.reset();
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    content->Place();
    if (drag_) {
        const Vec2 latest = (content->AnchoredPosition() - lastPosition_) / seconds;
        // The share kept depends on the elapsed time, which evens out frame rates: at 1/60 second,
        // exp(-0.4) keeps 67% of the old speed.
        velocity_ = Lerp(latest, velocity_, Decay(kVelocityResponse, seconds));
    } else {
        Glide(seconds);
    }
    if (content->AnchoredPosition() == lastPosition_) return;
    onValueChanged(NormalizedPosition());
    // A listener may have removed the content or moved it; reading the position again keeps that
    // shift out of the next speed.
    if (content) lastPosition_ = content->AnchoredPosition();
}

void ScrollView::Glide(float seconds) {
    Vec2 position = content->AnchoredPosition();
    const Vec2 allowed = Clamped(position, Limits());
    for (int axis = 0; axis < 2; ++axis) {
        const float overshoot = position[axis] - allowed[axis];
        const bool outside = std::abs(overshoot) > kRestingDistance;
        // Within the limits, decelerationRate is the part of the speed left after one second: 0.1
        // leaves 32% after half a second.
        velocity_[axis] *= outside ? Decay(kOvershootFriction, seconds) : std::pow(Clamp01(decelerationRate), seconds);
        if (std::abs(velocity_[axis]) < kRestingSpeed) velocity_[axis] = 0;
        // Elasticity is the time in seconds in which the overshoot falls to 37%. At 0, or within
        // the resting distance, no overshoot is kept.
        const float kept = outside && elasticity > 0 ? overshoot * Decay(1 / elasticity, seconds) : 0;
        position[axis] = allowed[axis] + kept + velocity_[axis] * seconds;
    }
    MoveContent(position);
}

}  // namespace vantry
