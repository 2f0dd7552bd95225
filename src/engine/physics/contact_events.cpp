#include "engine/physics/contact_events.h"

#include <tuple>

namespace vantry {

ColliderProxy::Touch& ContactEvents::TouchOf(ColliderProxy& a, ColliderProxy& b) {
    ColliderProxy& older = a.serial < b.serial ? a : b;
    ColliderProxy& newer = a.serial < b.serial ? b : a;
    for (ColliderProxy::Touch& touch : older.touches) {
        if (touch.serial == newer.serial) return touch;
    }
    events_.push_back({true, older.serial, newer.serial, true, older.self, newer.self});
    return older.touches.emplace_back(ColliderProxy::Touch{newer.serial, 0, newer.self});
}

void ContactEvents::CountContacts(ColliderProxy& a, ColliderProxy& b, int change) {
    ColliderProxy::Touch& touch = TouchOf(a, b);
    touch.count += change;
    if (touch.count == 0) lapsed_.push_back(a.serial < b.serial ? &a : &b);
}

void ContactEvents::CompareOverlaps(const std::vector<Pair>& overlaps) {
    current_.clear();
    for (const auto& [a, b] : overlaps) {
        const ColliderProxy& older = a->serial < b->serial ? *a : *b;
        const ColliderProxy& newer = a->serial < b->serial ? *b : *a;
        current_.push_back({std::uint64_t{older.serial} << 32 | newer.serial, older.self, newer.self});
    }
    std::ranges::sort(current_, {}, &Overlap::key);

    // Both lists are in order, so one walk along them finds what is new and what is gone.
    auto before = overlaps_.begin();
    for (const Overlap& now : current_) {
        for (; before != overlaps_.end() && before->key < now.key; ++before) Raise(false, *before);
        if (before != overlaps_.end() && before->key == now.key) {
            ++before;
        } else {
            Raise(true, now);
        }
    }
    for (; before != overlaps_.end(); ++before) Raise(false, *before);
    std::swap(overlaps_, current_);
}

void ContactEvents::Raise(bool enter, const Overlap& overlap) {
    events_.push_back({enter, static_cast<std::uint32_t>(overlap.key >> 32), static_cast<std::uint32_t>(overlap.key),
                       false, overlap.older, overlap.newer});
}

void ContactEvents::EndLapsed(ColliderProxy& proxy) {
    for (std::size_t i = proxy.touches.size(); i-- > 0;) {
        ColliderProxy::Touch& touch = proxy.touches[i];
        if (touch.count != 0) continue;
        events_.push_back({false, proxy.serial, touch.serial, true, proxy.self, touch.other});
        touch = proxy.touches.back();
        proxy.touches.pop_back();
    }
}

void ContactEvents::ForgetDisabled() {
    std::erase_if(lapsed_, [](const ColliderProxy* proxy) { return !proxy->collider; });
}

void ContactEvents::CloseStep() {
    // A touch may have ended and begun again within the step, when a shape was made anew: that is no event.
    for (ColliderProxy* proxy : lapsed_) EndLapsed(*proxy);
    lapsed_.clear();
}

void ContactEvents::Deliver() {
    std::ranges::sort(events_, {}, [](const Event& e) { return std::tuple(e.enter, e.olderSerial, e.newerSerial); });
    for (const Event& event : events_) {
        if (!event.older || !event.newer) continue;
        // What an earlier event has switched off meets nothing more: a gem burns once, however many drops reach it. But
        // both sides of one event hear of it, so an arrow that hides itself on impact still kills.
        if (event.enter && !(event.older->IsActiveAndEnabled() && event.newer->IsActiveAndEnabled())) continue;
        const Side older = SideOf(*event.older);
        const Side newer = SideOf(*event.newer);
        Tell(older, newer.collision, event);
        Tell(newer, older.collision, event);
    }
    events_.clear();
}

ContactEvents::Side ContactEvents::SideOf(Collider& collider) {
    const ColliderProxy* proxy = collider.proxy_;
    if (!proxy) {
        // Switched off, it is still known by the body it is part of.
        Body* body = collider.Object().GetComponentInParent<Body>();
        return {{collider, body, body ? body->Object() : collider.Object()}, collider.Object()};
    }
    // The proxies know the objects already, and are at hand after the step.
    Body* body = proxy->body ? proxy->body->body : nullptr;
    return {{collider, body, body ? *proxy->body->object : *proxy->object}, *proxy->object};
}

void ContactEvents::Tell(const Side& side, const Collision& other, const Event& event) {
    Tell(side.own, other, event);
    if (&side.collision.object != &side.own) Tell(side.collision.object, other, event);
}

void ContactEvents::Tell(SceneObject& object, const Collision& other, const Event& event) {
    // Most components hear none of these: each learns so at its first call, and is passed over from then on; and so is
    // an object none of whose components hears it.
    const Component::Repeated kind = event.solid
                                         ? (event.enter ? Component::kCollisionEnter : Component::kCollisionExit)
                                         : (event.enter ? Component::kTriggerEnter : Component::kTriggerExit);
    if ((object.unheard_ & kind) != 0) return;
    bool heard = false;
    for (int i = 0; i < object.ComponentCount();) {
        Component& component = object.ComponentAt(i);
        const bool listens = component.Uses(kind) && component.IsActiveAndEnabled();
        if (listens && event.solid) {
            component.Call(event.enter ? &Component::OnCollisionEnter : &Component::OnCollisionExit, other);
        } else if (listens) {
            component.Call(event.enter ? &Component::OnTriggerEnter : &Component::OnTriggerExit, other.collider);
        }
        // If the call removed a component, the next one has moved into this place.
        if (i < object.ComponentCount() && &object.ComponentAt(i) == &component) {
            heard |= component.Uses(kind);
            ++i;
        }
    }
    if (!heard) object.unheard_ |= kind;
}

}  // namespace vantry
