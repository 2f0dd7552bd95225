#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/subscription.h"

namespace vantry {

class Entity;

/// Names an entity for as long as it lives, and nothing afterwards. The default id names nothing.
struct EntityId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    inline bool IsLive() const;
    /// The entity, or null once it has been destroyed.
    inline Entity* Find() const;

    friend bool operator==(EntityId, EntityId) = default;
};

/// What a `Ref` can point to and a subscription can be tied to: a scene object or a component. Main thread only.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    EntityId Id() const { return id_; }

    /// Memory outlasts destruction until the end of the frame, so a callback may still ask this of its own object.
    bool IsDestroyed() const { return !id_.IsLive(); }

    /// Names this in messages: "Canvas/panel/title".
    virtual std::string Path() const = 0;

    /// Disposes `subscription` when this is destroyed.
    void Own(Subscription subscription);

protected:
    Entity();

    /// Disposes what this owns, then turns every `Ref` to it false.
    void Retire();

private:
    friend struct EntityId;

    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t generation = 1;
    };

    // Never reset, so that an id kept from an earlier run cannot name an entity of a later one.
    static inline std::vector<Slot> slots_;
    static inline std::vector<std::uint32_t> freeSlots_;

    EntityId id_;
    std::vector<Subscription> owned_;
};

bool EntityId::IsLive() const {
    return generation != 0 && Entity::slots_[index].generation == generation;
}

Entity* EntityId::Find() const {
    return IsLive() ? Entity::slots_[index].entity : nullptr;
}

}  // namespace vantry
