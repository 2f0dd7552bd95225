#pragma once

#include "engine/scene/component.h"

namespace vantry {

/// Handlers for a scene's keyframe tracks to call by name.
class EventPopupDone final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Leaves the menu for the gameplay scene.
    void EventLoadScene();
    /// Takes this cover off the level and lets play begin.
    void EventDisableLoading();
    /// Counts one of the five coins that stand for a level's reward onto the win panel.
    void EventCoinFly();
};

}  // namespace vantry
