#pragma once

#include <vector>

#include "engine/physics/proxies.h"

namespace vantry {

/// Turns the pairs that touch at each step into enter and exit events.
class ContactEvents {
public:
    /// Notes that pieces of two solid colliders came into contact (1) or parted (-1).
    void CountContacts(ColliderProxy& a, ColliderProxy& b, int change) { TouchOf(a, b, true).count += change; }
    /// Notes that a trigger overlaps a collider. It holds for this step only.
    void NoteOverlap(ColliderProxy& a, ColliderProxy& b) { TouchOf(a, b, false).count = 1; }

    /// Closes the step for one collider: ends those of its touches that no longer hold.
    void EndLapsed(ColliderProxy& proxy);

    /// Calls the components: exits before enters, each in the order the colliders were enabled.
    void Deliver();

private:
    struct Event {
        bool enter;
        std::uint32_t olderSerial;
        std::uint32_t newerSerial;
        bool solid;
        Ref<Collider> older;
        Ref<Collider> newer;
    };

    /// The record of the pair; a new one raises an enter event.
    ColliderProxy::Touch& TouchOf(ColliderProxy& a, ColliderProxy& b, bool solid);

    static Collision SideOf(Collider& collider);
    static void Tell(const Collision& side, const Collision& other, const Event& event);
    static void Tell(SceneObject& object, const Collision& other, const Event& event);

    std::vector<Event> events_;
};

}  // namespace vantry
