#pragma once

#include <memory>
#include <vector>

#include "engine/core/subscription.h"

namespace vantry {

/// Subscriptions that end together. Copies share one group.
class SubscriptionGroup {
public:
    SubscriptionGroup();

    /// Members are disposed in the order they joined; one that joins an ended group is disposed at once.
    void Add(Subscription member) const;
    void Dispose() const;
    bool IsDisposed() const { return handle_.IsDisposed(); }

    /// The whole group as one subscription.
    Subscription Handle() const { return handle_; }

private:
    std::shared_ptr<std::vector<Subscription>> members_;
    Subscription handle_;
};

/// Disposes `subscription` when the run ends, if nobody has by then.
void DisposeAtRunEnd(Subscription subscription);

}  // namespace vantry
