#include <malloc.h>

#include <box2d/box2d.h>
#include <fmt/core.h>

#include <numeric>

#include "app/components.h"
#include "bench.h"
#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_settings.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/stage.h"
#include "engine/scene/templates.h"
#include "level/hazards/liquids.h"

namespace vantry::bench {
namespace {

constexpr int kCounts[] = {150, 300, 600};
constexpr int kSteps = 400;
constexpr int kRounds = 3;
/// Trigger finding is timed at these steps, when the pile has had time to change.
constexpr int kTriggerSampleEvery = 100;
constexpr int kTriggerRepeats = 20;
/// Asks the bare part to keep every body awake.
constexpr std::string_view kAwake = "awake";

/// The four liquids, each in a chamber of its own as a level keeps them apart until a pin is pulled.
constexpr const char* kLiquids[] = {"water", "lava", "ice_water", "gas"};
constexpr float kChamberWidth = 2.4f;
constexpr float kChamberHeight = 8;
constexpr float kWallThickness = 0.4f;
constexpr float kShelfHeight = 2.5f;
constexpr float kShelfWidth = 1.6f;
constexpr float kDropSpacing = 0.2f;
/// The same spread of sizes as a level's pools have.
constexpr float kSmallestDrop = 0.84f;
constexpr float kLargestDrop = 1.08f;

/// A box for a wall, in the world.
struct Wall {
    Rect box;
};

/// One drop as bare Box2D needs it.
struct BareDrop {
    Vec2 position;
    float radius;
    BodySettings settings;
    PhysicsMaterial material;
};

/// The walls of every chamber: a closed box with a shelf that the liquid spills over. Gas rises, so it starts below
/// its shelf.
std::vector<Wall> Walls() {
    std::vector<Wall> walls;
    for (int chamber = 0; chamber < static_cast<int>(std::size(kLiquids)); ++chamber) {
        const float left = static_cast<float>(chamber) * (kChamberWidth + kWallThickness);
        const float right = left + kChamberWidth;
        const auto add = [&](Vec2 min, Vec2 max) { walls.push_back({{min, max}}); };
        add({left - kWallThickness, -kWallThickness}, {right + kWallThickness, 0});
        add({left - kWallThickness, kChamberHeight}, {right + kWallThickness, kChamberHeight + kWallThickness});
        add({left - kWallThickness, 0}, {left, kChamberHeight});
        add({right, 0}, {right + kWallThickness, kChamberHeight});
        const float shelf = kLiquids[chamber] == std::string_view("gas") ? kChamberHeight - kShelfHeight : kShelfHeight;
        add({left, shelf}, {left + kShelfWidth, shelf + kWallThickness});
    }
    return walls;
}

/// Where the drops of a chamber start: rows above the shelf, or below it for gas.
Vec2 StartOf(int chamber, int drop) {
    const int perRow = static_cast<int>(kShelfWidth / kDropSpacing) - 1;
    const float left = static_cast<float>(chamber) * (kChamberWidth + kWallThickness) + kDropSpacing;
    const int row = drop / perRow;
    const Vec2 offset(static_cast<float>(drop % perRow) * kDropSpacing + 0.03f * static_cast<float>(row % 2),
                      static_cast<float>(row) * kDropSpacing);
    const bool rises = kLiquids[chamber] == std::string_view("gas");
    return rises ? Vec2(left, kChamberHeight - kShelfHeight - kDropSpacing) + Vec2(offset.x, -offset.y)
                 : Vec2(left, kShelfHeight + kWallThickness + kDropSpacing) + offset;
}

/// The pools and their drops from the game's own prefabs, placed and varied as a level's are.
void BuildScene(int count) {
    for (const Wall& wall : Walls()) {
        Templates::Build(
            Node::Parse(fmt::format("{{layer: Wall, position: [{}, {}], BoxCollider: {{size: [{}, {}]}}}}",
                                    wall.box.Center().x, wall.box.Center().y, wall.box.Width(), wall.box.Height()),
                        "pour"));
    }
    RandomSource variety;
    const int chambers = static_cast<int>(std::size(kLiquids));
    for (int chamber = 0; chamber < chambers; ++chamber) {
        const std::string liquid = kLiquids[chamber];
        SceneObject& pool = Instantiate("prefabs/level/pools/" + liquid);
        const SceneObject& particle = Templates::Load("prefabs/level/" + liquid);
        for (int drop = 0; drop < count / chambers + (chamber < count % chambers); ++drop) {
            SceneObject& copy = Instantiate(particle, {.parent = &pool, .position = StartOf(chamber, drop)});
            copy.SetLocalScale(Vec2(variety.Range(kSmallestDrop, kLargestDrop)));
        }
        if (auto* source = pool.GetComponent<SpawnObject>()) {
            for (Unit* unit : pool.GetComponentsInChildren<Unit>()) source->gGems.emplace_back(unit);
        }
    }
}

/// What bare Box2D needs to step the same drops.
std::vector<BareDrop> DescribeDrops() {
    std::vector<BareDrop> drops;
    for (SceneObject* root : Service<Stage>().LoadedRoots()) {
        for (Body* body : root->GetComponentsInChildren<Body>()) {
            const auto& circle = *body->Object().GetComponent<CircleCollider>();
            drops.push_back({body->Object().Position(), circle.Radius() * body->Object().Scale().x, *body,
                             circle.Material().value_or(body->material.value_or(PhysicsMaterial{}))});
        }
    }
    return drops;
}

/// Builds the drops' scene and steps it frame by frame, each frame one physics step; prints each frame's time, and
/// what finding the triggers' overlaps costs at a few points of the pour.
void PourEngine(const std::vector<std::string>& arguments) {
    Engine engine;
    RegisterComponents();
    BuildScene(std::stoi(arguments.at(0)));
    const LayerMatrix matrix(Assets::Document("settings/layers"));
    std::vector<double> triggerMs;
    // The engine builds its Box2D world in its first frame, which bare Box2D does before it steps: that frame and bare
    // Box2D's first step are left out alike.
    engine.RunFrame(Time::kFixedDelta);
    for (int step = 1; step <= kSteps; ++step) {
        Report("step_ms", Milliseconds([&] { engine.RunFrame(Time::kFixedDelta); }));
        if (step % kTriggerSampleEvery != 0) continue;
        TriggerFinder triggers(matrix);
        // As the engine does after a step: list every collider, then find.
        const auto find = [&] {
            const auto& colliders = Service<PhysicsWorld>().Colliders();
            triggers.Clear();
            triggers.Add(colliders);
            triggers.FindOverlaps(colliders);
        };
        find();  // The first call makes room.
        double best = HUGE_VAL;
        for (int repeat = 0; repeat < kTriggerRepeats; ++repeat) best = std::min(best, Milliseconds(find));
        triggerMs.push_back(best);
    }
    Report("triggers_ms", std::accumulate(triggerMs.begin(), triggerMs.end(), 0.0) / triggerMs.size());
}

/// Takes the same drops from the game's prefabs, then ends the engine and hands its memory back before it builds
/// them in a bare Box2D world and steps that. With a second argument, `awake`, no body may fall asleep.
void PourBare(const std::vector<std::string>& arguments) {
    const bool awake = arguments.size() > 1 && arguments[1] == kAwake;
    std::vector<BareDrop> drops;
    {
        const Engine engine;
        RegisterComponents();
        BuildScene(std::stoi(arguments.at(0)));
        drops = DescribeDrops();
    }
    malloc_trim(0);

    b2World world({0, -kGravity});
    world.SetContinuousPhysics(false);
    for (const Wall& wall : Walls()) {
        b2BodyDef definition;
        definition.position.Set(wall.box.Center().x, wall.box.Center().y);
        b2PolygonShape box;
        box.SetAsBox(wall.box.Width() / 2, wall.box.Height() / 2);
        world.CreateBody(&definition)->CreateFixture(&box, 0)->SetFriction(PhysicsMaterial{}.friction);
    }
    for (const BareDrop& drop : drops) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position.Set(drop.position.x, drop.position.y);
        definition.gravityScale = drop.settings.gravityScale;
        definition.linearDamping = drop.settings.linearDrag;
        definition.angularDamping = drop.settings.angularDrag;
        definition.fixedRotation = drop.settings.constraints.freezeRotation;
        definition.allowSleep = !awake;
        b2Body& body = *world.CreateBody(&definition);
        b2CircleShape circle;
        circle.m_radius = drop.radius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.friction = drop.material.friction;
        fixture.restitution = drop.material.bounciness;
        body.CreateFixture(&fixture);
        const b2MassData mass{drop.settings.mass, {0, 0}, drop.settings.mass * drop.radius * drop.radius / 2};
        body.SetMassData(&mass);
    }
    world.Step(Time::kFixedDelta, kVelocityIterations, kPositionIterations);
    for (int step = 0; step < kSteps; ++step) {
        Report("step_ms",
               Milliseconds([&] { world.Step(Time::kFixedDelta, kVelocityIterations, kPositionIterations); }));
    }
}

/// Each step's best time over the rounds, which leaves out most of what else the machine did meanwhile.
void KeepBest(const Figures& figures, std::vector<double>& best) {
    std::size_t step = 0;
    for (const auto& [name, value] : figures) {
        if (name == "step_ms") best.at(step) = std::min(best.at(step), value), ++step;
    }
}

void Pour() {
    std::map<int, double> triggerMs;
    for (const int count : kCounts) {
        std::vector<double> scene(kSteps, HUGE_VAL);
        std::vector<double> bare(kSteps, HUGE_VAL);
        std::vector<double> awake(kSteps, HUGE_VAL);
        double triggers = HUGE_VAL;
        // Side by side, so that a change in the machine's load falls on all alike.
        for (int round = 0; round < kRounds; ++round) {
            const Figures engine = RunPart("pour-engine", {std::to_string(count)});
            KeepBest(engine, scene);
            triggers = std::min(triggers, FigureOf(engine, "triggers_ms"));
            KeepBest(RunPart("pour-bare", {std::to_string(count)}), bare);
            KeepBest(RunPart("pour-bare", {std::to_string(count), std::string(kAwake)}), awake);
        }
        const double sceneTotal = std::accumulate(scene.begin(), scene.end(), 0.0);
        const double bareTotal = std::accumulate(bare.begin(), bare.end(), 0.0);
        const double awakeTotal = std::accumulate(awake.begin(), awake.end(), 0.0);
        Report(fmt::format("pour_{}_step_ms", count), sceneTotal / kSteps);
        Report(fmt::format("pour_{}_bare_step_ms", count), bareTotal / kSteps);
        Report(fmt::format("pour_{}_ratio", count), sceneTotal / bareTotal);
        Report(fmt::format("pour_{}_bare_awake_step_ms", count), awakeTotal / kSteps);
        Report(fmt::format("pour_{}_awake_ratio", count), sceneTotal / awakeTotal);
        Report(fmt::format("pour_{}_triggers_us", count), triggers * 1000);
        triggerMs[count] = triggers;
    }
    Report("pour_trigger_scaling", triggerMs[600] / triggerMs[300]);
}

const Part pourEngine("pour-engine", PourEngine);
const Part pourBare("pour-bare", PourBare);
const Benchmark pour("pour", Pour);

}  // namespace
}  // namespace vantry::bench
