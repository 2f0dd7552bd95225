/*
 * Each frame LateUpdate writes a tint into the target graphic, chosen from the lock state and from
 * the flag that pointer events set. Disabling ends those updates, so OnDisable puts the graphic
 * back to white itself.
 */
#include "engine/widgets/selectable.h"

#include "engine/core/errors.h"
#include "engine/scene/fields.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"

namespace vantry {

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("targetGraphic", targetGraphic);
    fields("pressedTint", pressedTint);
    fields("disabledTint", disabledTint);
}

void Selectable::LateUpdate() {
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    // The lock is tested before the press, so a control that is locked while held shows the
    // disabled tint.
    if (!IsInteractable()) {
        graphic->stateTint = disabledTint;
    } else {
        graphic->stateTint = pressed_ ? pressedTint : Color::White();
    }
}

void Selectable::OnDisable() {
    // Without this, a control disabled while held would come back still pressed.
    pressed_ = false;
    if (Graphic* graphic = TargetGraphic()) graphic->stateTint = Color::White();
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && GroupEffect::On(&Object()).interactable;
}

Graphic* Selectable::TargetGraphic() const {
    return targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>();
}

Image& Selectable::TargetImage() const {
    auto* image = dynamic_cast<Image*>(TargetGraphic());
    if (!image) throw InvalidOperationError(Path() + " has no image");
    return *image;
}

}  // namespace vantry
