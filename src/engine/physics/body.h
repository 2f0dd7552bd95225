#pragma once

#include <optional>

#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"

namespace vantry {

struct BodyProxy;

enum class BodyType {
    /// Moved by gravity, contacts and joints.
    Dynamic,
    /// Keeps the velocity it is given and pushes dynamic bodies aside; nothing stops it.
    Kinematic,
};

/// The motions that a dynamic body is denied.
struct BodyConstraints {
    bool freezeX = false;
    bool freezeY = false;
    bool freezeRotation = false;

    static constexpr BodyConstraints None() { return {}; }
    static constexpr BodyConstraints FreezePosition() { return {true, true, false}; }
    static constexpr BodyConstraints FreezeRotation() { return {false, false, true}; }

    friend bool operator==(const BodyConstraints&, const BodyConstraints&) = default;
};

/// What a body is made of, as opposed to how it is moving.
struct BodySettings {
    BodyType type = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    BodyConstraints constraints;
    /// For those of the body's colliders that have none of their own.
    std::optional<PhysicsMaterial> material;

    friend bool operator==(const BodySettings&, const BodySettings&) = default;
};

/// Makes its object move by physics, with the colliders on it and below it (down to the next body) as its shape.
///
/// Any field may be written at any time, contact callbacks included; the next step reads it. Moving the object by hand
/// carries the body there at once. Scaled to nothing, a body stops and is weightless until it grows again.
///
/// A body starts a cache line, and all that a physics step reads and writes of it lies in its second.
class alignas(64) Body final : public Component, public BodySettings {
public:
    /// Units a second. Neither velocity is stored or cloned.
    Vec2 velocity{0};
    /// Degrees a second, counter-clockwise.
    float angularVelocity = 0;

    /// Travels to a world position during the next step, carrying what stands on it. `velocity` is left as it is.
    void MovePosition(Vec2 position);

    void Describe(Fields& fields) override;

private:
    friend struct ColliderProxy;
    friend class Solver;

    void OnEnable() override;
    void OnDisable() override;

    BodyProxy* proxy_ = nullptr;
};

}  // namespace vantry
