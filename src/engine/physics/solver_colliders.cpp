#include <box2d/box2d.h>

#include "engine/physics/solver.h"
#include "engine/physics/solver_pose.h"

namespace vantry {
namespace {

/// A collider's place on its body has to change by more than rounding does before its fixtures are made again.
constexpr float kSameMap = 1e-4f;

bool NearlyEqual(const Affine& a, const Affine& b) {
    return std::max({glm::distance(a.x, b.x), glm::distance(a.y, b.y), glm::distance(a.origin, b.origin)}) < kSameMap;
}

b2CircleShape CircleShape(Vec2 centre, float radius) {
    b2CircleShape circle;
    circle.m_p.Set(centre.x, centre.y);
    circle.m_radius = radius;
    return circle;
}

/// Filled in by hand, because `b2PolygonShape::Set` welds close corners and aborts if too few are left.
b2PolygonShape PolygonShape(const Convex& piece) {
    b2PolygonShape polygon;
    polygon.m_count = piece.count;
    polygon.m_centroid.Set(piece.Centre().x, piece.Centre().y);
    for (int i = 0; i < piece.count; ++i) {
        const Vec2 along = glm::normalize(piece.points[(i + 1) % piece.count] - piece.points[i]);
        polygon.m_vertices[i].Set(piece.points[i].x, piece.points[i].y);
        polygon.m_normals[i].Set(along.y, -along.x);
    }
    return polygon;
}

/// The rectangle between a capsule's ends, thinner by its skin so that its corners do not stand proud of them.
Convex ShaftOf(const Convex& capsule) {
    const Vec2 from = capsule.points[0];
    const Vec2 to = capsule.points[1];
    const Vec2 along = glm::normalize(to - from);
    const Vec2 side = Vec2(-along.y, along.x) * std::max(capsule.radius - b2_polygonRadius, capsule.radius / 2);
    return {4, 0, {from - side, to - side, to + side, from + side}};
}

}  // namespace

void Solver::Push(ColliderProxy& proxy, std::uint32_t version) {
    const bool moved = proxy.version != version;
    bool stale = !proxy.version;
    if (moved) {
        if (BodyProxy* body = proxy.FindBody(); body != proxy.body) {
            Remove(proxy);
            proxy.body = body;
            stale = true;
        }
        proxy.version = version;
    }
    proxy.changed = false;
    proxy.ownMaterial = proxy.collider->Material().has_value();
    if (const ColliderProxy::Recipe recipe = proxy.CurrentRecipe(); recipe != proxy.recipe) {
        proxy.recipe = recipe;
        stale = true;
    }
    if (!moved && !stale) return;
    if (proxy.recipe.trigger) return RemoveFixtures(proxy);

    if (!proxy.body && !proxy.stand) {
        const b2BodyDef definition;
        proxy.stand = world_->CreateBody(&definition);
        Teleport(*proxy.stand, Pose::Of(*proxy.object));
    } else if (!proxy.body && moved) {
        // A static body cannot be woken, so nothing would notice that it has moved.
        proxy.stand->SetType(b2_kinematicBody);
        Teleport(*proxy.stand, Pose::Of(*proxy.object));
    }

    b2Body& carrier = proxy.body ? *proxy.body->solverBody : *proxy.stand;
    const Pose pose = PoseOf(carrier);
    const Affine map = Affine::From(pose.position, pose.rotation).Inverse() * proxy.object->WorldMatrix();
    if (!stale && NearlyEqual(map, proxy.baked)) return;
    proxy.baked = map;
    RemoveFixtures(proxy);
    AddFixtures(proxy, carrier);
}

void Solver::AddFixtures(ColliderProxy& proxy, b2Body& carrier) {
    b2FixtureDef definition;
    definition.friction = std::max(proxy.recipe.material.friction, 0.0f);
    definition.restitution = proxy.recipe.material.bounciness;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&proxy);
    const auto add = [&](const b2Shape& shape) {
        definition.shape = &shape;
        proxy.fixtures.push_back(carrier.CreateFixture(&definition));
    };

    for (const Convex& piece : proxy.PiecesUnder(proxy.baked)) {
        if (piece.count > 2) {
            add(PolygonShape(piece));
            continue;
        }
        for (const Vec2 end : piece.Points()) add(CircleShape(end, piece.radius));
        if (piece.count == 2) add(PolygonShape(ShaftOf(piece)));
    }
    proxy.isSolid = !proxy.fixtures.empty();
    solidsAreStale_ = true;
    carrier.SetAwake(true);
    if (proxy.body) MarkMassStale(*proxy.body);
}

void Solver::RemoveFixtures(ColliderProxy& proxy) {
    for (b2Fixture* fixture : proxy.fixtures) {
        b2Body& carrier = *fixture->GetBody();
        // Box2D works the mass out again here, and would leave its mark on the velocity.
        const b2Vec2 velocity = carrier.GetLinearVelocity();
        carrier.DestroyFixture(fixture);
        carrier.SetLinearVelocity(velocity);
        if (proxy.body) MarkMassStale(*proxy.body);
    }
    proxy.fixtures.clear();
    proxy.isSolid = false;
    solidsAreStale_ = true;
}

void Solver::Remove(ColliderProxy& proxy) {
    RemoveFixtures(proxy);
    if (proxy.stand) world_->DestroyBody(std::exchange(proxy.stand, nullptr));
    proxy.body = nullptr;
    proxy.version.reset();
}

}  // namespace vantry
