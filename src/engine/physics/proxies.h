#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/proxy_pool.h"

class b2Body;
class b2Fixture;
class b2Joint;

// A proxy is the world's record of one enabled component. Disabling the component only clears the proxy's pointer to
// it; the world drops the proxy at its next step. So game code never reaches the solver, and may do anything at any
// time.

namespace vantry {

/// In the order the components were enabled.
template <class Proxy>
using Proxies = std::vector<typename ProxyPool<Proxy>::Owned>;

/// A position and a turn, in degrees; or the difference between two.
struct Pose {
    Vec2 position{0};
    float rotation = 0;

    static Pose Of(const SceneObject& object) { return {object.Position(), object.Rotation()}; }
    friend bool operator==(const Pose&, const Pose&) = default;
};

// Every step reads and writes most of a proxy: the fields are ordered so that it fills as few cache lines as it can,
// with what no step reads last.

struct BodyProxy {
    explicit BodyProxy(Body& component) : body(&component), object(&component.Object()) {}

    /// Counts the bodies above again, as after the object has been given another parent or a body has come or gone.
    void FindDepth();

    Body* body;
    SceneObject* object;

    /// The object's transform version when it last agreed with the solver.
    std::optional<std::uint32_t> version;
    /// How many bodies lie above this one, at least; a parent has to be moved before its children.
    int depth = 0;
    bool collapsed = false;
    /// Whether the mass has to be spread over the shapes again before the step; the solver keeps a list of these.
    bool massIsStale = false;
    std::optional<Vec2> destination;
    /// What the last step did.
    Pose motion;
    /// How far the last step slid the object in the world, and how many times that changed its transform version, when
    /// the step neither turned it nor moved a body above it. Its colliders then slide along without being placed anew.
    struct Slide {
        Vec2 by{0};
        std::uint32_t marks = 0;
    };
    std::optional<Slide> slide;

    b2Body* solverBody = nullptr;
    BodySettings applied;
    /// Holds the frozen axes.
    b2Joint* lock = nullptr;
};

struct ColliderProxy {
    /// A solid collider that this one touched at the last step. The older of the two colliders keeps the record.
    struct Touch {
        std::uint32_t serial;
        /// How many pairs of their pieces are in contact.
        int count;
        Ref<Collider> other;
    };

    /// What a collider's fixtures were made from, its map apart.
    struct Recipe {
        unsigned revision = 0;
        int layer = 0;
        bool trigger = false;
        PhysicsMaterial material;

        friend bool operator==(const Recipe&, const Recipe&) = default;
    };

    ColliderProxy(Collider& component, std::uint32_t number)
        : object(&component.Object()), collider(&component), serial(number), self(component) {}

    /// Brings `pieces` and `bounds` up to date with the object.
    void Place() { Place(object->TransformVersion()); }
    /// The same, given the object's transform version now.
    void Place(std::uint32_t current);
    /// Moves `pieces` and `bounds` along with the body's slide when nothing else has changed since they were placed;
    /// false when they have to be placed afresh.
    bool SlideWithBody() {
        // The step was begun by placing every collider as its object and shape then stood, and no game code has run
        // since: so the shape is as placed, and the only changes to the object's transform are the body's own, each of
        // which changed this one's version too. Neither the component nor the object has to be read.
        if (!body || !body->slide || !placedVersion || placedRevision != recipe.revision) return false;
        *placedVersion += body->slide->marks;
        if (pieces.empty()) return true;
        // A drop of liquid is one circle, and there are many.
        if (pieces.size() == 1 && pieces.front().count == 1) {
            Convex& circle = pieces.front();
            circle.points[0] += body->slide->by;
            bounds = Rect{circle.points[0], circle.points[0]}.Grown(circle.radius);
        } else {
            SlidePieces(body->slide->by);
        }
        return true;
    }
    /// Moves every piece, and the bounds with them.
    void SlidePieces(Vec2 by);
    /// The enabled body that carries the collider now.
    BodyProxy* FindBody() const;
    Recipe CurrentRecipe() const {
        const std::optional<PhysicsMaterial>& material =
            collider->Material() || !body ? collider->Material() : body->body->material;
        return {collider->revision_, object->Layer(), collider->IsTrigger(), material.value_or(PhysicsMaterial{})};
    }
    /// Whether pushing would change nothing, given the object's transform version now: neither the collider's place
    /// nor its shape nor its settings have changed since the last push. The collider itself is not read: it tells of
    /// its changes.
    bool IsPushed(std::uint32_t current) const {
        return !changed && version == current && placedVersion == current && recipe.layer == object->Layer() &&
               (ownMaterial || !body || recipe.material == body->body->material.value_or(PhysicsMaterial{}));
    }
    /// The shape under a map from the object's space.
    Pieces PiecesUnder(const Affine& map) const;

    /// How far its body travelled in the last step.
    Vec2 Motion() const { return body ? body->motion.position : Vec2(0); }

    // What pushing reads fills the first cache line; placing after the step reads the second too.
    BodyProxy* body = nullptr;
    SceneObject* object;
    /// The object's transform version when it last agreed with `body` and the fixtures.
    std::optional<std::uint32_t> version;
    std::optional<std::uint32_t> placedVersion;
    Recipe recipe;
    /// Set by the collider when what it holds changes.
    bool changed = false;
    /// Whether the collider has a material of its own; else the body's counts.
    bool ownMaterial = false;
    /// Whether `fixtures` holds any, where every step can read it.
    bool isSolid = false;
    unsigned placedRevision = 0;
    float innerRadius = 0;
    Collider* collider;
    Rect bounds;
    std::uint32_t serial;
    /// In the world.
    Pieces pieces;

    std::vector<b2Fixture*> fixtures;
    std::vector<Touch> touches;
    Ref<Collider> self;
    /// From the object's space to that of the fixtures' body.
    Affine baked;
    /// Carries the fixtures of a collider without a body.
    b2Body* stand = nullptr;
};

struct JointProxy {
    explicit JointProxy(Joint& component) : joint(&component) {}

    Joint* joint;
    b2Joint* solverJoint = nullptr;
    BodyProxy* body = nullptr;
    BodyProxy* connected = nullptr;
};

}  // namespace vantry
