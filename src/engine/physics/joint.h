#pragma once

#include <optional>

#include "engine/physics/body.h"

namespace vantry {

struct JointProxy;

/// Holds the body on its object to another body or to the world; the two no longer collide with each other.
///
/// The fields are read when the joint takes hold, at the first step in which both bodies are enabled. The angle between
/// the bodies then is its rest angle for good, in clones too. If the connected body is destroyed the joint lets go.
class Joint : public Component {
public:
    /// Never set: the joint holds to the world.
    Ref<Body> connectedBody;
    /// In this object's space.
    Vec2 anchor{0};
    /// In the connected object's space, or the world's.
    Vec2 connectedAnchor{0};
    /// Puts `connectedAnchor` where `anchor` is when the joint first takes hold.
    bool autoConfigureConnectedAnchor = true;

    bool HoldsToWorld() const { return connectedBody.Id() == EntityId{}; }

    void Describe(Fields& fields) override;

protected:
    Joint() = default;

private:
    friend class Solver;

    void OnEnable() override;
    void OnDisable() override;

    std::optional<float> restAngle_;
    JointProxy* proxy_ = nullptr;
};

/// Allows no motion between the two.
class FixedJoint final : public Joint {};

/// Lets the two turn about the anchor. A chain of hinges keeps its length whatever hangs on it.
class HingeJoint final : public Joint {
public:
    bool useLimits = false;
    /// How far this body may turn from its rest angle, in degrees counter-clockwise.
    float lowerAngle = 0;
    float upperAngle = 0;

    void Describe(Fields& fields) override;
};

}  // namespace vantry
