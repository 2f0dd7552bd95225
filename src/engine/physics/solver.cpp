#include "engine/physics/solver.h"

#include <box2d/box2d.h>

#include "engine/core/time.h"
#include "engine/physics/solver_pose.h"
#include "engine/physics/world_settings.h"

namespace vantry {
namespace {

/// A fast body is stopped this deep in an obstacle, as a part of its inner radius: enough to make a contact.
constexpr float kDeepestEntry = 0.5f;

ColliderProxy* ProxyOf(b2Fixture* fixture) {
    return reinterpret_cast<ColliderProxy*>(fixture->GetUserData().pointer);
}

bool IsDynamic(const ColliderProxy& proxy) {
    return proxy.body && proxy.body->applied.type == BodyType::Dynamic;
}

}  // namespace

/// Answers Box2D's questions by the layer matrix (its own filter has bits for only sixteen layers), and passes on its
/// news.
class Solver::Callbacks final : public b2ContactFilter, public b2ContactListener {
public:
    Callbacks(const LayerMatrix& matrix, ContactEvents& events) : matrix_(matrix), events_(events) {}

    bool Collide(const ColliderProxy& a, const ColliderProxy& b) const {
        return matrix_.Collide(a.recipe.layer, b.recipe.layer) && !a.collider->Ignores(*b.collider);
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return Collide(*ProxyOf(a), *ProxyOf(b)); }
    void BeginContact(b2Contact* contact) override { Count(*contact, 1); }
    void EndContact(b2Contact* contact) override { Count(*contact, -1); }

private:
    void Count(b2Contact& contact, int change) {
        events_.CountContacts(*ProxyOf(contact.GetFixtureA()), *ProxyOf(contact.GetFixtureB()), change);
    }

    const LayerMatrix& matrix_;
    ContactEvents& events_;
};

Solver::Solver(const LayerMatrix& matrix, ContactEvents& events)
    : callbacks_(std::make_unique<Callbacks>(matrix, events)) {
    Reset();
}

Solver::~Solver() = default;

void Solver::Reset() {
    world_ = std::make_unique<b2World>(b2Vec2(0, -kGravity));
    world_->SetContactFilter(callbacks_.get());
    world_->SetContactListener(callbacks_.get());
    // `StopTunnelling` does what the game needs of this for a fraction of its cost.
    world_->SetContinuousPhysics(false);
    const b2BodyDef ground;
    ground_ = world_->CreateBody(&ground);
    isFresh_ = true;
    solidsAreStale_ = true;
}

void Solver::ResetIfEmpty() {
    if (!isFresh_ && world_->GetBodyCount() == 1) Reset();
}

void Solver::Step(const Proxies<BodyProxy>& bodies, const Proxies<ColliderProxy>& colliders) {
    for (BodyProxy* proxy : staleMass_) ApplyMass(*proxy);
    staleMass_.clear();
    if (tethersAreStale_) TetherChains();

    world_->Step(Time::kFixedDelta, kVelocityIterations, kPositionIterations);
    isFresh_ = false;

    for (const auto& proxy : bodies) {
        const Pose now = PoseOf(*proxy->solverBody);
        proxy->motion = {now.position - proxy->motion.position, now.rotation - proxy->motion.rotation};
    }
    StopTunnelling(colliders);
}

// Box2D pushes a shape out of an obstacle by the nearest face, so a drop that got past the middle of a pin in one step
// would come out underneath. The colliders' pieces still lie where they were before the step.
void Solver::StopTunnelling(const Proxies<ColliderProxy>& colliders) {
    if (std::exchange(solidsAreStale_, false)) {
        obstacles_.clear();
        dynamicSolids_.clear();
        for (const auto& proxy : colliders) {
            if (!proxy->isSolid) continue;
            if (IsDynamic(*proxy)) {
                dynamicSolids_.push_back(proxy.get());
            } else {
                obstacles_.push_back(proxy.get());
            }
        }
    }
    movers_.clear();
    for (ColliderProxy* proxy : dynamicSolids_) {
        const Vec2 motion = proxy->body->motion.position;
        if (glm::dot(motion, motion) > proxy->innerRadius * proxy->innerRadius && !proxy->pieces.empty())
            movers_.push_back(proxy);
    }

    for (ColliderProxy* proxy : movers_) {
        Vec2& motion = proxy->body->motion.position;
        // An earlier collider of the same body may have cut this short already.
        if (glm::dot(motion, motion) <= proxy->innerRadius * proxy->innerRadius) continue;

        const float length = glm::length(motion);
        const Vec2 direction = motion / length;
        const Convex core = Convex::Circle(proxy->pieces.front().Centre(), proxy->innerRadius * (1 - kDeepestEntry));
        const Rect path = Swept(core.Bounds(), motion);
        float allowed = length;
        for (const ColliderProxy* obstacle : obstacles_) {
            if (!obstacle->bounds.Overlaps(path) || !callbacks_->Collide(*proxy, *obstacle)) continue;
            const auto impact = CastCircle(core.points[0], core.radius, direction, allowed, obstacle->pieces);
            // What it was already that deep in has a contact with it, and is the solver's business.
            if (impact && impact->distance > 0) allowed = impact->distance;
        }
        if (allowed == length) continue;

        b2Body& body = *proxy->body->solverBody;
        const Vec2 excess = direction * (length - allowed);
        body.SetTransform(body.GetPosition() - b2Vec2(excess.x, excess.y), body.GetAngle());
        motion -= excess;
    }
}

void Solver::Teleport(b2Body& body, const Pose& pose) {
    // Joints compare angles as they stand, so whole turns must not be gained or lost.
    const float turn = std::remainder(Radians(pose.rotation) - body.GetAngle(), 2 * kPi);
    body.SetTransform({pose.position.x, pose.position.y}, body.GetAngle() + turn);
    // Only contacts with an awake side are looked at again: this keeps what slept on the body from floating.
    body.SetAwake(true);
}

}  // namespace vantry
