/*
 * Gives each entity a slot and an id of slot index and generation, which stays valid until Retire
 * raises the slot's generation. The slots are static and reused through a free list.
 */
#include "engine/core/entity.h"

#include <utility>

#include "engine/core/errors.h"

namespace vantry {

Entity::Entity() {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<std::uint32_t>(slots_.size()));
        slots_.emplace_back();
    }
    const std::uint32_t index = freeSlots_.back();
    freeSlots_.pop_back();
    slots_[index].entity = this;
    id_ = {index, slots_[index].generation};
}

Entity::~Entity() {
    Retire();
}

void Entity::Own(Subscription subscription) {
    if (IsDestroyed()) return subscription.Dispose();
    // Pruning only when full keeps a long-lived owner small at a constant cost per call.
    if (owned_.size() == owned_.capacity()) std::erase_if(owned_, [](const auto& s) { return s.IsDisposed(); });
    owned_.push_back(std::move(subscription));
}

void Entity::Retire() {
    // Disposing may call Own on this still live entity, so the loop repeats until nothing new has
    // arrived.
    while (!owned_.empty()) {
        for (const Subscription& subscription : std::exchange(owned_, {})) {
            Guarded("the end of a subscription", [&] { subscription.Dispose(); });
        }
    }
    if (IsDestroyed()) return;
    // An old id {3, 1} no longer matches slot 3 at generation 2.
    slots_[id_.index] = {nullptr, id_.generation + 1};
    freeSlots_.push_back(id_.index);
}

}  // namespace vantry
