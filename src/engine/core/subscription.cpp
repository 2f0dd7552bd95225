#include "engine/core/subscription.h"

#include <utility>

#include "engine/core/entity.h"

namespace vantry {

Subscription::Subscription(Action onDispose) : state_(std::make_shared<State>(State{std::move(onDispose)})) {}

void Subscription::Dispose() const {
    if (IsDisposed()) return;
    state_->disposed = true;
    // Moved out first, because the action may drop the last handle.
    if (const Action onDispose = std::exchange(state_->onDispose, nullptr)) onDispose();
}

Subscription Subscription::AddTo(Entity& owner) const {
    owner.Own(*this);
    return *this;
}

}  // namespace vantry
