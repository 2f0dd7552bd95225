#pragma once

#include "engine/core/subscription.h"
#include "engine/physics/contact_events.h"
#include "engine/physics/solver.h"
#include "engine/physics/trigger_finder.h"

namespace vantry {

/// The run's physics: a `Service` that the first body or collider brings into being, and that steps with the frame.
/// Game code has no need of it; it works through the components and `Physics`.
class PhysicsWorld {
public:
    PhysicsWorld();

    /// The proxy stays valid until the step after its pointer to the component is cleared.
    BodyProxy& Add(Body& body);
    ColliderProxy& Add(Collider& collider);
    JointProxy& Add(Joint& joint);

    const Proxies<ColliderProxy>& Colliders() const { return colliders_; }

    /// Called when a component has cleared its proxy's pointer to it, so that the next step looks for such proxies.
    void NoteDisabled() { hasDisabled_ = true; }

private:
    void Step();
    void DropDisabled();
    void PushChanges();
    void PullResults();
    void ReportContacts();

    LayerMatrix matrix_;
    ContactEvents events_;
    Solver solver_{matrix_, events_};
    TriggerFinder triggers_{matrix_};

    // Before the lists, so that they outlive the proxies in them.
    ProxyPool<BodyProxy> bodyPool_;
    ProxyPool<ColliderProxy> colliderPool_;
    ProxyPool<JointProxy> jointPool_;
    Proxies<BodyProxy> bodies_;
    Proxies<ColliderProxy> colliders_;
    Proxies<JointProxy> joints_;
    std::uint32_t nextSerial_ = 0;
    bool hasDisabled_ = false;
    /// Whether a body has come or gone since the last step, which changes how many bodies lie above others.
    bool bodiesChanged_ = false;

    ScopedSubscription stepping_;
};

}  // namespace vantry
