#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/proxies.h"

namespace vantry {

/// Turns the pairs that touch at each step into enter and exit events.
class ContactEvents {
public:
    using Pair = std::pair<ColliderProxy*, ColliderProxy*>;

    /// Notes that pieces of two solid colliders came into contact (1) or parted (-1).
    void CountContacts(ColliderProxy& a, ColliderProxy& b, int change);
    /// Takes every pair with a trigger in it that overlaps at this step, each once and in any order. A pair that did
    /// not overlap at the last step enters; one of the last step's that is missing now exits.
    void CompareOverlaps(const std::vector<Pair>& overlaps);

    /// Ends the touches of a collider that is going away; call before its proxy is dropped.
    void EndLapsed(ColliderProxy& proxy);
    /// Forgets the colliders whose proxies are about to be dropped.
    void ForgetDisabled();
    /// Closes the step: ends the solid touches that no longer hold.
    void CloseStep();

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

    /// A pair of colliders that overlap, by their serials, older first.
    struct Overlap {
        std::uint64_t key;
        Ref<Collider> older;
        Ref<Collider> newer;
    };

    /// The record of the pair; a new one raises an enter event.
    ColliderProxy::Touch& TouchOf(ColliderProxy& a, ColliderProxy& b);
    void Raise(bool enter, const Overlap& overlap);

    /// One side of an event: what the other side is told of it, and the collider's own object, which hears it first.
    struct Side {
        Collision collision;
        SceneObject& own;
    };
    static Side SideOf(Collider& collider);
    static void Tell(const Side& side, const Collision& other, const Event& event);
    static void Tell(SceneObject& object, const Collision& other, const Event& event);

    std::vector<Event> events_;
    /// The trigger overlaps of the last step and of this one, in order of their keys.
    std::vector<Overlap> overlaps_;
    std::vector<Overlap> current_;
    /// The older sides of solid touches whose count came down to nothing in this step.
    std::vector<ColliderProxy*> lapsed_;
};

}  // namespace vantry
