/*
 * Ties subscriptions into a group whose single handle, once disposed, empties the shared list and
 * disposes what it held, and keeps one such group for the run.
 */
#include "engine/streams/subscription_group.h"

#include <utility>

#include "engine/core/service.h"

namespace vantry {

SubscriptionGroup::SubscriptionGroup()
    : members_(std::make_shared<std::vector<Subscription>>()), handle_([members = members_] {
          // The list is emptied before the first member is disposed, so a disposal that reaches
          // back into it cannot disturb the loop.
          for (Subscription& member : std::exchange(*members, {})) member.Dispose();
      }) {}

void SubscriptionGroup::Add(Subscription member) const {
    if (IsDisposed()) {
        member.Dispose();
        return;
    }
    // A group that outlives many short members must not grow for ever.
    std::erase_if(*members_, [](const Subscription& old) { return old.IsDisposed(); });
    members_->push_back(std::move(member));
}

void SubscriptionGroup::Dispose() const {
    Handle().Dispose();
}

void DisposeAtRunEnd(Subscription subscription) {
    struct Open {
        SubscriptionGroup group;
        ~Open() { group.Dispose(); }
    };
    Service<Open>().group.Add(std::move(subscription));
}

}  // namespace vantry
