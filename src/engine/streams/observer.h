#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/streams/subscription_group.h"

namespace vantry {

/// The value of a stream that only says that something happened.
struct UnitValue {
    bool operator==(const UnitValue&) const = default;
};

using ErrorHandler = std::function<void(std::exception_ptr)>;
using CompletionHandler = std::function<void()>;

/// Anything that takes the three notifications of a stream of T.
template <class Receiver, class T>
concept ObserverOf = requires(Receiver& receiver, const T& value, std::exception_ptr error) {
    receiver.OnNext(value);
    receiver.OnError(error);
    receiver.OnCompleted();
};

/// The receiving end of one subscription, as its source sees it. Copies share the subscription.
/// It passes on values and then at most one error or completion, which also disposes the subscription.
template <class T>
class Observer {
public:
    /// Any handler may be empty; without `onError` an error is thrown from the call that delivers it.
    explicit Observer(std::function<void(const T&)> onNext, ErrorHandler onError = {},
                      CompletionHandler onCompleted = {})
        : link_(std::make_shared<Link>(std::move(onNext), std::move(onError), std::move(onCompleted))) {}

    void OnNext(const T& value) const {
        const auto link = link_;  // the handler may destroy whatever holds this observer
        if (link->Listens() && link->onNext) link->onNext(value);
    }

    void OnError(std::exception_ptr error) const {
        Finish([&](Link& link) { link.onError ? link.onError(error) : std::rethrow_exception(error); });
    }

    void OnCompleted() const {
        Finish([](Link& link) {
            if (link.onCompleted) link.onCompleted();
        });
    }

    /// True once the subscription has ended, from either side: the source should stop.
    bool IsDisposed() const { return link_->lifetime.IsDisposed(); }

    /// Ends `resource` with this subscription. It must not hold this observer, or neither is ever freed.
    void Own(Subscription resource) const { link_->lifetime.Add(std::move(resource)); }

    Subscription Handle() const { return link_->lifetime.Handle(); }

    /// Lets through what a source still sends after disposal, such as a cancelled routine's farewell.
    void ListenAfterDisposal() const { link_->listensAfterDisposal = true; }

private:
    struct Link {
        Link(std::function<void(const T&)> next, ErrorHandler error, CompletionHandler completed)
            : onNext(std::move(next)), onError(std::move(error)), onCompleted(std::move(completed)) {}

        bool Listens() const { return !finished && (listensAfterDisposal || !lifetime.IsDisposed()); }

        std::function<void(const T&)> onNext;
        ErrorHandler onError;
        CompletionHandler onCompleted;
        SubscriptionGroup lifetime;
        bool finished = false;
        bool listensAfterDisposal = false;
    };

    template <class Notify>
    void Finish(Notify notify) const {
        const auto link = link_;
        if (!link->Listens()) return;
        link->finished = true;
        try {
            notify(*link);
        } catch (...) {
            link->lifetime.Dispose();
            throw;
        }
        link->lifetime.Dispose();
    }

    std::shared_ptr<Link> link_;
};

}  // namespace vantry
