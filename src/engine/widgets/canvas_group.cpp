/*
 * Combines the groups on an object and its ancestors by recursing up to the root, then adding each
 * group on the way back down.
 */
#include "engine/widgets/canvas_group.h"

#include "engine/scene/fields.h"
#include "engine/widgets/hierarchy.h"

namespace vantry {

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
}

GroupEffect GroupEffect::On(const SceneObject* object) {
    return object ? On(object->Parent()).With(*object) : GroupEffect{};
}

GroupEffect GroupEffect::With(const SceneObject& object) const {
    const auto* group = EnabledComponent<CanvasGroup>(object);
    if (!group) return *this;
    // An inner group can only restrict further: alpha 0.5 inside 0.5 gives 0.25, and a flag
    // switched off above stays off below.
    return {alpha * Clamp01(group->alpha), interactable && group->interactable,
            blocksRaycasts && group->blocksRaycasts};
}

}  // namespace vantry
