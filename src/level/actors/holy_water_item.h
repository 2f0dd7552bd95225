#pragma once

#include "engine/scene/component.h"

namespace vantry {

class Body;

/// A bottle that empowers the hero, an enemy or a cannon: whoever touches it first.
class HolyWaterItem final : public Component {
public:
    Ref<Body> rig2d;
    /// The splash shown when the bottle is used.
    Ref<SceneObject> effectUsed;

    void Describe(Fields& fields) override;

    /// Shows the splash, which outlives the bottle.
    void ShowUsedEffect();

private:
    void OnTriggerEnter(Collider& other) override;

    /// Returns whether the collider's owner took the bottle.
    bool Offer(Collider& other);

    bool soundPlayed_ = false;
};

/// On the hostage: lets her take a bottle that touches her.
class HolyWaterHostage final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vantry
