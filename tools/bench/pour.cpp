#include <box2d/box2d.h>
#include <fmt/core.h>

#include <numeric>

#include "bench.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/world_settings.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace vantry::bench {
namespace {

constexpr int kDrops = 300;
constexpr int kDropsInRow = 15;
constexpr int kSteps = 400;
constexpr int kRounds = 3;
constexpr float kDropRadius = 0.07f;
constexpr float kTriggerRadius = 0.08f;
constexpr float kDropMass = 0.05f;
constexpr float kDropFriction = 0;

/// A basin with a shelf in it to spill over.
const Rect kWalls[] = {{{-2, -0.4f}, {2, 0}}, {{-2, 0}, {-1.6f, 9}}, {{1.6f, 0}, {2, 9}}, {{-1.6f, 3}, {0.4f, 3.4f}}};

Vec2 StartOf(int drop) {
    const int row = drop / kDropsInRow;
    return Vec2(-1.3f + 0.03f * static_cast<float>(row % 2), 4) + Vec2(drop % kDropsInRow, row) * 0.16f;
}

/// Does what a drop of liquid does with most of its contacts: looks at the other's tag.
class Drop final : public Component {
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionExit(const Collision& collision) override;

    int met_ = 0;
};

void Drop::OnTriggerEnter(Collider& other) {
    met_ += other.Object().HasTag("Trap_Lava");
}

void Drop::OnCollisionExit(const Collision& collision) {
    met_ += collision.object.HasTag("StickBarrie");
}

/// The lower half of the drops is on one layer and the upper half on the other.
void BuildScene(std::string_view lowerLayer, std::string_view upperLayer) {
    const auto build = [](const std::string& yaml) -> SceneObject& {
        return Templates::Build(Node::Parse(yaml, "pour"));
    };
    for (const Rect& wall : kWalls) {
        build(fmt::format("{{layer: Wall, position: [{}, {}], BoxCollider: {{size: [{}, {}]}}}}", wall.Center().x,
                          wall.Center().y, wall.Width(), wall.Height()));
    }
    for (int i = 0; i < kDrops; ++i) {
        build(fmt::format("{{layer: {}, position: [{}, {}], Body: {{mass: {}, angularDrag: 0}},"
                          " CircleCollider: {{radius: {}, material: {{friction: {}}}}},"
                          " children: [{{name: check, CircleCollider: {{radius: {}, isTrigger: true}}}}]}}",
                          i < kDrops / 2 ? lowerLayer : upperLayer, StartOf(i).x, StartOf(i).y, kDropMass, kDropRadius,
                          kDropFriction, kTriggerRadius))
            .AddComponent<Drop>();
    }
}

void BuildBare(b2World& world) {
    world.SetContinuousPhysics(false);
    const auto add = [&](b2BodyType type, Vec2 position, const b2Shape& shape, float density, float friction) {
        b2BodyDef body;
        body.type = type;
        body.position.Set(position.x, position.y);
        world.CreateBody(&body)->CreateFixture(&shape, density)->SetFriction(friction);
    };
    for (const Rect& wall : kWalls) {
        b2PolygonShape box;
        box.SetAsBox(wall.Width() / 2, wall.Height() / 2);
        add(b2_staticBody, wall.Center(), box, 0, PhysicsMaterial{}.friction);
    }
    b2CircleShape circle;
    circle.m_radius = kDropRadius;
    const float density = kDropMass / (kPi * kDropRadius * kDropRadius);
    for (int i = 0; i < kDrops; ++i) add(b2_dynamicBody, StartOf(i), circle, density, kDropFriction);
}

/// Every round plays out alike, so each step counts with its best time: that leaves out what else the machine did.
void Compare(std::string_view name, std::string_view lowerLayer, std::string_view upperLayer) {
    std::vector<double> scene(kSteps, HUGE_VAL);
    std::vector<double> bare(kSteps, HUGE_VAL);
    for (int round = 0; round < kRounds; ++round) {
        Engine engine;
        BuildScene(lowerLayer, upperLayer);
        b2World world({0, -kGravity});
        BuildBare(world);
        for (double& best : scene) best = std::min(best, Milliseconds([&] { engine.RunFrame(Time::kFixedDelta); }));
        for (double& best : bare) {
            best = std::min(
                best, Milliseconds([&] { world.Step(Time::kFixedDelta, kVelocityIterations, kPositionIterations); }));
        }
    }
    const double sceneTotal = std::accumulate(scene.begin(), scene.end(), 0.0);
    Report(fmt::format("{}_step_ms", name), sceneTotal / kSteps);
    Report(fmt::format("{}_ratio", name), sceneTotal / std::accumulate(bare.begin(), bare.end(), 0.0));
}

void Pour() {
    Compare("pour", "Lava", "Water");
    // The worst case: no layer setting spares any pair its events.
    Compare("pour_unfiltered", "Default", "Default");
}

const Benchmark pour("pour", Pour);

}  // namespace
}  // namespace vantry::bench
