#pragma once

#include <array>

#include "engine/scene/component.h"

// The world is simulated in the plane. These two only describe things in space, for tools that measure or copy them.

namespace vantry {

/// A box in space, about its object.
class Collider3D final : public Component {
public:
    Vec3 center{0};
    Vec3 size{1};

    void Describe(Fields& fields) override {
        fields("center", center);
        fields("size", size);
    }
};

/// The settings of a rigid body in space.
class Body3D final : public Component {
public:
    /// How a body looks for contacts: where it ends each step, or all along its way.
    enum class CollisionDetection { Discrete, Continuous };

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    /// Whether movement along x, y and z is forbidden.
    std::array<bool, 3> constraints{};
    bool freezeRotation = false;
    bool useGravity = true;
    bool isKinematic = false;
    CollisionDetection collisionDetection = CollisionDetection::Discrete;

    void Describe(Fields& fields) override {
        fields("mass", mass);
        fields("drag", drag);
        fields("angularDrag", angularDrag);
        fields("constraints", constraints);
        fields("freezeRotation", freezeRotation);
        fields("useGravity", useGravity);
        fields("isKinematic", isKinematic);
        fields("collisionDetection", collisionDetection);
    }
};

}  // namespace vantry
