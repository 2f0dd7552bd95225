#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contact_events.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/proxies.h"

class b2World;

namespace vantry {

/// Mirrors bodies, solid colliders and joints in a Box2D world, and steps it. Triggers never enter that world: a sensor
/// on each drop of a liquid makes a step several times dearer.
class Solver {
public:
    /// `events` is told whenever two pieces come into contact or part.
    Solver(const LayerMatrix& matrix, ContactEvents& events);
    ~Solver();

    // `Push` carries what the game has changed into the world. `Remove` takes a proxy's part out again; a body has to
    // outlast its colliders and joints.
    void Push(BodyProxy& proxy);
    /// `version` is the collider's object's transform version now.
    void Push(ColliderProxy& proxy, std::uint32_t version);
    void Push(JointProxy& proxy);
    void Remove(BodyProxy& proxy);
    void Remove(ColliderProxy& proxy);
    void Remove(JointProxy& proxy);

    /// Advances by one step, and leaves in each body's proxy how far it went. Every body must have been pushed since
    /// the last step.
    void Step(const Proxies<BodyProxy>& bodies, const Proxies<ColliderProxy>& colliders);

    /// Carries the step's result back to the component and its object.
    void Pull(BodyProxy& proxy);

    /// Starts afresh when nothing is left, so that one level's course does not depend on those before it.
    void ResetIfEmpty();

private:
    class Callbacks;

    void Reset();
    void ApplySettings(BodyProxy& proxy);
    void MarkMassStale(BodyProxy& proxy);
    void LockAxes(BodyProxy& proxy);
    void ApplyMass(BodyProxy& proxy);
    void AddFixtures(ColliderProxy& proxy, b2Body& carrier);
    void RemoveFixtures(ColliderProxy& proxy);
    void StopTunnelling(const Proxies<ColliderProxy>& colliders);
    void TetherChains();

    static Pose PoseOf(const b2Body& body);
    static void Teleport(b2Body& body, const Pose& pose);

    std::unique_ptr<Callbacks> callbacks_;
    std::unique_ptr<b2World> world_;
    /// What joints to the world hold on to.
    b2Body* ground_ = nullptr;
    bool isFresh_ = true;

    std::vector<b2Joint*> joints_;
    std::vector<b2Joint*> tethers_;
    bool tethersAreStale_ = false;

    /// The bodies whose mass has to be spread again.
    std::vector<BodyProxy*> staleMass_;
    /// The solids that do not move by themselves, and those that do, in the order of the colliders. They are listed
    /// again only when a collider gains or loses its fixtures, or a body changes its type.
    std::vector<const ColliderProxy*> obstacles_;
    std::vector<ColliderProxy*> dynamicSolids_;
    bool solidsAreStale_ = true;
    std::vector<ColliderProxy*> movers_;
};

}  // namespace vantry
