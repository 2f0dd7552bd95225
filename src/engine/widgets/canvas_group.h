#pragma once

#include "engine/scene/component.h"

namespace vantry {

/// Fades, locks or lets the pointer through everything on and below its object.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// When off, the controls below do not respond.
    bool interactable = true;
    /// When off, the pointer passes through. Being transparent does not do that.
    bool blocksRaycasts = true;

    void Describe(Fields& fields) override;
};

/// What all the groups on and above an object come to.
struct GroupEffect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static GroupEffect On(const SceneObject* object);
    /// This, with the group on `object` added if it has one.
    GroupEffect With(const SceneObject& object) const;
};

/// Hides whatever on and below its object lies outside the object's rectangle, from the eye and from the pointer.
class ClipMask final : public Component {};

}  // namespace vantry
