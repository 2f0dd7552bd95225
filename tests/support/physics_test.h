#pragma once

#include <fmt/core.h>

#include "engine/physics/colliders.h"
#include "engine/physics/joint.h"
#include "support/engine_test.h"

namespace vantry {

/// An engine test that counts in physics steps.
class PhysicsTest : public EngineTest {
protected:
    void Step(int count = 1) { RunFrames(count, Time::kFixedDelta); }

    /// A wide floor whose top is at y = 0.
    static SceneObject& Floor() {
        return Build("{name: floor, layer: Wall, position: [0, -0.5], BoxCollider: {size: [20, 1]}}");
    }

    /// A falling ball of radius 0.25.
    static Body& Ball(Vec2 position, std::string_view layer = "Default") {
        return Build(fmt::format(
                         "{{name: ball, layer: {}, position: [{}, {}], Body: {{}}, CircleCollider: {{radius: 0.25}}}}",
                         layer, position.x, position.y))
            .Require<Body>();
    }

    static float Height(const Component& component) { return component.Object().Position().y; }
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace vantry
