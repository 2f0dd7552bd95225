#pragma once

#include <functional>
#include <memory>

namespace vantry {

class Entity;

/// A callback without arguments.
using Action = std::function<void()>;

/// A handle that ends something running. Copies share one state, and dropping a handle ends nothing: dispose it, or
/// tie it to an owner.
class Subscription {
public:
    /// A handle to nothing, which counts as disposed.
    Subscription() = default;
    explicit Subscription(Action onDispose);

    /// Runs the ending action the first time it is called.
    void Dispose() const;
    bool IsDisposed() const { return !state_ || state_->disposed; }

    /// Disposes this when `owner` is destroyed, or now if it already has been.
    Subscription AddTo(Entity& owner) const;

private:
    struct State {
        Action onDispose;
        bool disposed = false;
    };
    std::shared_ptr<State> state_;
};

/// Disposes a subscription when it goes out of scope or is given another.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Subscription subscription) : subscription_(std::move(subscription)) {}
    ScopedSubscription(ScopedSubscription&&) = default;
    ScopedSubscription& operator=(ScopedSubscription other) {
        std::swap(subscription_, other.subscription_);
        return *this;
    }
    ~ScopedSubscription() { Dispose(); }

    void Dispose() const { subscription_.Dispose(); }
    bool IsDisposed() const { return subscription_.IsDisposed(); }

private:
    Subscription subscription_;
};

}  // namespace vantry
