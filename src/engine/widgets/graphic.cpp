/*
 * Exposes the fields that graphics share and takes their bounds from the object's rectangle.
 */
#include "engine/widgets/graphic.h"

#include "engine/scene/fields.h"
#include "engine/widgets/ui_rect.h"

namespace vantry {

void Graphic::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("color", color);
    fields("raycastTarget", raycastTarget);
}

Rect Graphic::LocalBounds() const {
    return LocalRectOf(Object());
}

}  // namespace vantry
