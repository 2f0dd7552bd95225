#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace vantry {

/// Shrinks the figures, items and missiles that enter it, and lets them out of its linked portal. Each travels once.
class PortalItem final : public Component {
public:
    enum class PortalDirection { Up, Down, Left, Right };

    static constexpr std::string_view kTag = "Portal";

    /// Without one, what goes in stays in.
    Ref<PortalItem> linkedPortal;
    /// Seconds from being taken to coming out.
    float durationTelePort = 0.5f;
    /// Seconds of the shrinking, and of the growing.
    float durationMagnet = 0.3f;
    /// The way in which things leave this portal.
    PortalDirection direction = PortalDirection::Right;

    void Describe(Fields& fields) override;

    /// Lets `target` out at `position`.
    void Recive(SceneObject& target, Vec2 position);

private:
    void OnTriggerEnter(Collider& other) override;

    Vec2 Outward() const;
    void TurnFigure(SceneObject& target) const;
    /// Sends a missile on its way, and returns the scale that `target` grows back to.
    Vec2 Release(SceneObject& target);
    Vec2 ReleaseArrow(SceneObject& arrow, bool mirrored);
};

}  // namespace vantry
