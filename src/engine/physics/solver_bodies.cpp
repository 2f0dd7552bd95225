#include <box2d/box2d.h>

#include "engine/core/time.h"
#include "engine/physics/solver.h"
#include "engine/physics/solver_pose.h"

namespace vantry {
namespace {

constexpr float kLightest = 1e-4f;
/// Below this area scale a body counts as scaled to nothing.
constexpr float kCollapsedArea = 1e-6f;
/// A floor for inertia over mass, so that a tiny shape neither spins wildly nor rounds to no inertia at all.
constexpr float kLeastGyration = 1e-4f;

}  // namespace

void Solver::Push(BodyProxy& proxy) {
    Body& body = *proxy.body;
    bool settingsAreStale = proxy.applied != body;
    if (!proxy.solverBody) {
        const b2BodyDef definition;
        proxy.solverBody = world_->CreateBody(&definition);
        settingsAreStale = true;
        MarkMassStale(proxy);
    }
    b2Body& solverBody = *proxy.solverBody;

    if (proxy.version != proxy.object->TransformVersion()) {
        proxy.version = proxy.object->TransformVersion();
        proxy.FindDepth();
        Teleport(solverBody, Pose::Of(*proxy.object));

        const bool collapsed = std::abs(proxy.object->WorldMatrix().Determinant()) < kCollapsedArea;
        if (collapsed && !proxy.collapsed) {
            body.velocity = Vec2(0);
            body.angularVelocity = 0;
        }
        settingsAreStale |= collapsed != proxy.collapsed || proxy.lock;
        proxy.collapsed = collapsed;
    }
    if (settingsAreStale) ApplySettings(proxy);

    // Handing the velocity over again at every step keeps whatever moves awake, and the levels are made for that: when
    // settled piles were let sleep, some levels played out otherwise.
    const Vec2 velocity =
        proxy.destination ? (*proxy.destination - PoseOf(solverBody).position) / Time::kFixedDelta : body.velocity;
    solverBody.SetLinearVelocity({velocity.x, velocity.y});
    solverBody.SetAngularVelocity(body.constraints.freezeRotation ? 0 : Radians(body.angularVelocity));
    // Until the step is over this holds where the body sets out from: nothing that comes before the step moves it.
    proxy.motion = PoseOf(solverBody);
}

void Solver::MarkMassStale(BodyProxy& proxy) {
    if (!std::exchange(proxy.massIsStale, true)) staleMass_.push_back(&proxy);
}

void Solver::ApplySettings(BodyProxy& proxy) {
    const BodySettings& settings = *proxy.body;
    tethersAreStale_ |= settings.mass != proxy.applied.mass || settings.type != proxy.applied.type;
    solidsAreStale_ |= settings.type != proxy.applied.type;
    proxy.applied = settings;
    MarkMassStale(proxy);

    b2Body& body = *proxy.solverBody;
    body.SetType(settings.type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody);
    body.SetGravityScale(proxy.collapsed ? 0 : settings.gravityScale);
    body.SetLinearDamping(settings.linearDrag);
    body.SetAngularDamping(settings.angularDrag);
    body.SetFixedRotation(settings.constraints.freezeRotation);
    body.SetAwake(true);
    LockAxes(proxy);
}

void Solver::LockAxes(BodyProxy& proxy) {
    if (proxy.lock) world_->DestroyJoint(std::exchange(proxy.lock, nullptr));
    if (proxy.applied.type != BodyType::Dynamic) return;

    const BodyConstraints& frozen = proxy.applied.constraints;
    b2Body* body = proxy.solverBody;
    if (frozen.freezeX && frozen.freezeY) {
        b2RevoluteJointDef pivot;
        pivot.Initialize(ground_, body, body->GetPosition());
        proxy.lock = world_->CreateJoint(&pivot);
    } else if (frozen.freezeX || frozen.freezeY) {
        // Without a spring, a wheel joint is a rail that leaves rotation free.
        b2WheelJointDef rail;
        rail.Initialize(ground_, body, body->GetPosition(), frozen.freezeX ? b2Vec2(0, 1) : b2Vec2(1, 0));
        proxy.lock = world_->CreateJoint(&rail);
    }
}

// The shapes decide only how the mass is spread; how much there is, the body says.
void Solver::ApplyMass(BodyProxy& proxy) {
    proxy.massIsStale = false;
    b2Body& body = *proxy.solverBody;
    float area = 0;
    float moment = 0;
    b2Vec2 centre(0, 0);
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData piece;
        fixture->GetShape()->ComputeMass(&piece, 1);
        area += piece.mass;
        moment += piece.I;
        centre += piece.mass * piece.center;
    }

    b2MassData data{std::max(proxy.applied.mass, kLightest), centre, 0};
    if (area > 0) {
        data.center *= 1 / area;
        const float shift = data.center.LengthSquared();
        data.I = data.mass * std::max(moment / area, shift + kLeastGyration * (1 + shift));
    }
    // Box2D would add to the velocity for the shift of the centre, and that has just been set.
    const b2Vec2 velocity = body.GetLinearVelocity();
    body.SetMassData(&data);
    body.SetLinearVelocity(velocity);
}

void Solver::Pull(BodyProxy& proxy) {
    const b2Body& solverBody = *proxy.solverBody;
    if (proxy.destination) {
        proxy.destination.reset();
    } else {
        proxy.body->velocity = {solverBody.GetLinearVelocity().x, solverBody.GetLinearVelocity().y};
    }
    proxy.body->angularVelocity = Degrees(solverBody.GetAngularVelocity());

    proxy.object->SetStepMotion(proxy.motion.position, proxy.motion.rotation);

    // A resting kinematic body rides along with a moving parent. A dynamic one stays where it is. Only bodies have been
    // moved since the push, and those above this one have been pulled already: with none above, the version is as
    // pushed.
    const std::uint32_t before = proxy.depth == 0 ? *proxy.version : proxy.object->TransformVersion();
    const bool resistsParent = proxy.applied.type == BodyType::Dynamic && proxy.version != before;
    proxy.slide.reset();
    if (proxy.motion == Pose{} && !resistsParent) return;
    const Pose pose = PoseOf(solverBody);
    const Vec2 from = proxy.object->Position();
    const std::uint32_t ownBefore = proxy.object->OwnTransformVersion();
    proxy.object->SetPosition(pose.position);
    // Radians do not give back the very degrees they were made from, and rules compare those of unturned things.
    const bool turns = proxy.motion.rotation != 0 || resistsParent;
    if (turns) proxy.object->SetRotation(pose.rotation);
    proxy.version = before + (proxy.object->OwnTransformVersion() - ownBefore);
    if (!turns && proxy.depth == 0)
        proxy.slide = BodyProxy::Slide{proxy.object->Position() - from, *proxy.version - before};
}

void Solver::Remove(BodyProxy& proxy) {
    if (proxy.massIsStale) std::erase(staleMass_, &proxy);
    proxy.massIsStale = false;
    if (!proxy.solverBody) return;
    // A tether may hold this body, and must not be destroyed behind our back.
    if (tethersAreStale_) TetherChains();
    world_->DestroyBody(std::exchange(proxy.solverBody, nullptr));
}

}  // namespace vantry
