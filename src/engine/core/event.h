#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/errors.h"
#include "engine/core/subscription.h"

namespace vantry {

/// A list of listeners, called in the order they were added. A listener may add or remove listeners, or destroy the
/// event's owner: one added during a call waits for the next, and one removed is not called again.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Listens until the subscription is disposed.
    Subscription Add(Callback callback) {
        const Subscription subscription{Action()};
        auto next = std::make_shared<Listeners>();
        if (listeners_) {
            for (const auto& listener : *listeners_) {
                if (!listener->subscription.IsDisposed()) next->push_back(listener);
            }
        }
        if (callback) next->push_back(std::make_shared<Listener>(Listener{std::move(callback), subscription}));
        listeners_ = std::move(next);
        return subscription;
    }

    /// Listens until `owner` is destroyed.
    Subscription Add(Entity& owner, Callback callback) { return Add(std::move(callback)).AddTo(owner); }

    /// Makes `callback` the only listener.
    Subscription Set(Entity& owner, Callback callback) {
        Clear();
        return Add(owner, std::move(callback));
    }

    void Clear() {
        if (!listeners_) return;
        for (const auto& listener : *listeners_) listener->subscription.Dispose();
        listeners_.reset();
    }

    bool HasListeners() const {
        if (!listeners_) return false;
        for (const auto& listener : *listeners_) {
            if (!listener->subscription.IsDisposed()) return true;
        }
        return false;
    }

    /// Calls the listeners. An exception ends the call of that listener only.
    void operator()(Args... args) const {
        const auto listeners = listeners_;
        if (!listeners) return;
        for (const auto& listener : *listeners) {
            if (!listener->subscription.IsDisposed()) Guarded("a listener", [&] { listener->callback(args...); });
        }
    }

private:
    struct Listener {
        Callback callback;
        Subscription subscription;
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    // Replaced, never edited, so that a call in progress keeps a stable list without copying it.
    std::shared_ptr<const Listeners> listeners_;
};

}  // namespace vantry
