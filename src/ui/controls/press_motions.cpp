/*
 * Plays the scale change of a press and a release, either at once or as tweens. For the tweened
 * kinds, the timing decides whether press or release starts the move to the pressed scale, and
 * what starts the move back. Each direction has its own slot, and a new move first empties the
 * slots of those it replaces, so the two never write the scale together. The subclasses supply
 * only the duration and the curve.
 */
#include "ui/controls/press_motions.h"

#include "tween/bindings.h"
#include "tween/motions.h"
#include "tween/tweener.h"

namespace vantry::Kestrune::Panelkit {
namespace {

using namespace Glidework;

// Multiplies x and y but sets z to 1, whatever the percentage says: a rest scale of (2, 2, 1) at
// 0.92 gives (1.84, 1.84, 1).
Vec3 PressedScale(Vec3 defaultScale, Vec3 percent) {
    return {Vec2(defaultScale * percent), 1};
}

}  // namespace

void MotionImmediate::Describe(Fields& fields) {
    fields("percentScaleDown", percentScaleDown);
}

void MotionImmediate::MotionUp(Vec3 defaultScale, SceneObject& affectObject) {
    affectObject.SetLocalScale3D(defaultScale);
}

void MotionImmediate::MotionDown(Vec3 defaultScale, SceneObject& affectObject) {
    affectObject.SetLocalScale3D(PressedScale(defaultScale, percentScaleDown));
}

void TweenedMotion::Describe(Fields& fields) {
    fields("percentScaleDown", percentScaleDown);
    fields("durationDown", durationDown);
    fields("durationUp", durationUp);
}

Clock TweenedMotion::UnuseScaleScheduler() {
    // Made on first use and then shared by all later moves of this motion.
    if (!scheduler_) scheduler_ = std::make_shared<UnscaledTimeScheduler>();
    return scheduler_;
}

void TweenedMotion::MotionDown(Vec3 defaultScale, SceneObject& affectObject) {
    if (timing_ != Timing::BothOnRelease) MoveDown(defaultScale, affectObject);
}

void TweenedMotion::MotionUp(Vec3 defaultScale, SceneObject& affectObject) {
    // Nothing has moved yet, as the press was ignored. The move back follows when this one
    // completes.
    if (timing_ == Timing::BothOnRelease) return MoveDown(defaultScale, affectObject);
    // The press has already started both moves, so the release must not cut them short.
    if (timing_ == Timing::BothOnPress) return;
    // A quick release can come while the control is still shrinking. Without this, both moves
    // would write the scale.
    DisposeDown();
    MoveUp(defaultScale, affectObject);
}

void TweenedMotion::MoveDown(Vec3 defaultScale, SceneObject& affectObject) {
    DisposeUp();
    DisposeDown();
    const Vec3 goal = PressedScale(defaultScale, percentScaleDown);
    // Starts from the present scale rather than the rest scale, so a press during the move back
    // does not make the control jump.
    Observable<Vec3> play = Tweener::Play(affectObject.LocalScale3D(), goal, ShapeDown(), UnuseScaleScheduler());
    // With both moves on one event, no other event will bring the scale back, so the end of this
    // move has to.
    if (timing_ != Timing::OnPressAndRelease) {
        play = play.TapCompleted([this, defaultScale, object = Ref(affectObject)] { MoveUp(defaultScale, *object); });
    }
    disposableDown_.move = SubscribeToLocalScale(play, affectObject).AddTo(affectObject);
}

void TweenedMotion::MoveUp(Vec3 defaultScale, SceneObject& affectObject) {
    DisposeUp();
    const auto play = Tweener::Play(affectObject.LocalScale3D(), defaultScale, ShapeUp(), UnuseScaleScheduler());
    disposableUp_.move = SubscribeToLocalScale(play, affectObject).AddTo(affectObject);
}

void EasedMotion::Describe(Fields& fields) {
    // `Describe` is not virtual and this one hides the base's, so without the call the pressed
    // scale and the durations would be left out.
    TweenedMotion::Describe(fields);
    fields("easeDown", easeDown);
    fields("easeUp", easeUp);
}

Motion EasedMotion::ShapeDown() const {
    return Easing::Interpolate(easeDown, durationDown);
}

Motion EasedMotion::ShapeUp() const {
    return Easing::Interpolate(easeUp, durationUp);
}

void CurvedMotion::Describe(Fields& fields) {
    TweenedMotion::Describe(fields);
    fields("curveDown", curveDown);
    fields("curveUp", curveUp);
}

Motion CurvedMotion::ShapeDown() const {
    return TweenMotion::From(curveDown, durationDown);
}

Motion CurvedMotion::ShapeUp() const {
    return TweenMotion::From(curveUp, durationUp);
}

void PrepareMotion(StoredMotion& motion, EUIMotionType type) {
    using enum EUIMotionType;
    // At most one of these lines applies. A new kind needs its line here and its class in
    // `StoredMotion`.
    if (type == Immediate) motion.Ensure<MotionImmediate>();
    if (type == NormalEase) motion.Ensure<MotionEase>();
    if (type == NormalCurve) motion.Ensure<MotionCurve>();
    if (type == UniformEase) motion.Ensure<UniformMotionEase>();
    if (type == UniformCurve) motion.Ensure<UniformMotionCurve>();
    if (type == LateEase) motion.Ensure<LateMotionEase>();
    if (type == LateCurve) motion.Ensure<LateMotionCurve>();
}

}  // namespace vantry::Kestrune::Panelkit
