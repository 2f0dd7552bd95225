/*
 * Answers a click by calling the handler bound by name, then the `onClick` listeners, unless the
 * control is not interactable.
 */
#include "engine/widgets/button.h"

#include "engine/core/errors.h"
#include "engine/scene/fields.h"

namespace vantry {

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("onClick", handler_);
    fields("argument", argument_);
    fields("target", target_);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (!handler_.empty()) CallBoundHandler();
    onClick();
}

void Button::CallBoundHandler() const {
    // The first object with the handler ends the walk. If none has it the throw leaves
    // `OnPointerClick`, so the listeners are not called.
    for (const SceneObject* object = target_ ? target_.Get() : &Object(); object; object = object->Parent()) {
        if (const auto handler = FindHandler(*object, handler_)) return handler(argument_);
    }
    throw InvalidOperationError("nothing above " + Path() + " has a handler '" + handler_ + "'");
}

}  // namespace vantry
