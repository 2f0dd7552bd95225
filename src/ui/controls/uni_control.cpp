/*
 * Adds press motions to a stock control by wrapping its pointer handlers. A press clears two flags
 * and plays the move down; a release or an exit plays the move up once. The flags then decide
 * whether a click still counts. The motions are prepared from their stored types, and the rest
 * scale is remembered before they play.
 */
#include "ui/controls/uni_control.h"

#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"

namespace vantry::Kestrune::Panelkit {

template <class Control>
void UniControl<Control>::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("pivot", pivot_);
    fields("isMotion", isMotion_);
    fields("allowMotionDisable", allowMotionDisable_);
    fields("motionType", motionType_);
    fields("motionTypeDisable", motionTypeDisable_);
    fields("isAffectToSelf", isAffectToSelf_);
    fields("affectObject", affectObject_);
    fields("_motion", motion_);
    fields("_motionDisable", motionDisable_);
}

template <class Control>
SceneObject* UniControl<Control>::AffectObject() const {
    // The chosen object may be unset, and a control may have no target graphic, so callers must
    // expect null.
    if (!isAffectToSelf_) return affectObject_.Get();
    const Graphic* graphic = this->TargetGraphic();
    return graphic ? &graphic->Object() : nullptr;
}

template <class Control>
void UniControl<Control>::PrepareMotions() {
    if (!isMotion_) return;
    prepared_ = true;
    PrepareMotion(motion_, motionType_);
    if (allowMotionDisable_) PrepareMotion(motionDisable_, motionTypeDisable_);
}

template <class Control>
void UniControl<Control>::RememberScale() {
    // Call this while the control is at rest: a scale read during a press would become the one
    // that releases return to.
    if (const SceneObject* object = AffectObject()) defaultScale_ = object->LocalScale3D();
}

template <class Control>
void UniControl<Control>::Play(void (IMotion::*move)(Vec3, SceneObject&)) {
    // A control that is not interactable plays its own motion only if that is allowed; otherwise
    // it plays the normal one.
    IMotion* motion = !this->interactable && allowMotionDisable_ ? MotionDisable() : Motion();
    SceneObject* object = AffectObject();
    if (isMotion_ && motion && object) (motion->*move)(defaultScale_, *object);
}

template <class Control>
void UniControl<Control>::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    isRelease_ = isPrevent_ = false;
    Play(&IMotion::MotionDown);
}

template <class Control>
void UniControl<Control>::OnPointerUp(const PointerEvent& event) {
    // Leaving the control has already released it, so the real release that follows must not play
    // the motion again.
    if (isRelease_) return;
    Control::OnPointerUp(event);
    isRelease_ = true;
    Play(&IMotion::MotionUp);
}

template <class Control>
void UniControl<Control>::OnPointerExit(const PointerEvent& event) {
    if (isRelease_) return;
    Control::OnPointerExit(event);
    // Set before the release below, so that a click after leaving is dropped.
    isPrevent_ = true;
    OnPointerUp(event);
}

template <class Control>
void UniControl<Control>::OnPointerClick(const PointerEvent& event) {
    // Press, leave, release sets both flags and the click is ignored. Press and release inside
    // sets only `isRelease_`, so it passes.
    if (!(isRelease_ && isPrevent_)) Control::OnPointerClick(event);
}

// The template's bodies are in this source file, so a further kind of control needs its own line
// here to link.
template class UniControl<Button>;
template class UniControl<Toggle>;

}  // namespace vantry::Kestrune::Panelkit
