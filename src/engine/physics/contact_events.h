#pragma once

#include <vector>

#include "engine/physics/proxies.h"

namespace vantry {

/// Turns the pairs that touch at each step into enter and exit events.
class ContactEvents {
public:
    /// Notes that two colliders touch at this step; saying so twice does no harm.
    void Touch(ColliderProxy& a, ColliderProxy& b, bool solid);

    /// Ends those of a collider's touches that were not noted since the last call.
    void EndUnseen(ColliderProxy& proxy);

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

    static Collision SideOf(Collider& collider);
    static void Tell(const Collision& side, const Collision& other, const Event& event);
    static void Tell(SceneObject& object, const Collision& other, const Event& event);

    std::vector<Event> events_;
};

}  // namespace vantry
