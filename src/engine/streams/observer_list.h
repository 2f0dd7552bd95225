#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/streams/observer.h"

namespace vantry {

/// The subscribers of a multicasting source. They may subscribe and dispose while being notified.
/// The caller keeps the list alive for the length of each notification.
template <class T>
class ObserverList {
public:
    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

    /// After the end of the stream, the newcomer is told of that end instead.
    void Add(const Observer<T>& observer) {
        if (finished_) return TellEnd(observer);
        observers_.push_back(observer);
        // A handler often holds the very source that holds it, and only dropping it breaks that ring.
        observer.Own(Subscription([self = std::weak_ptr(self_)] {
            if (const auto list = self.lock()) (*list)->DropDisposed();
        }));
        DisposeAtRunEnd(observer.Handle());
    }

    /// Reaches those who were subscribed when it was called, in the order they subscribed.
    void OnNext(const T& value) {
        if (finished_) return;
        const Notifying notifying(*this);
        const std::size_t count = observers_.size();
        for (std::size_t i = 0; i < count && i < observers_.size(); ++i) {
            if (!observers_[i].IsDisposed()) observers_[i].OnNext(value);
        }
    }

    /// Ends the stream: with `error`, or with completion when there is none.
    void Finish(std::exception_ptr error = nullptr) {
        if (std::exchange(finished_, true)) return;
        error_ = error;
        for (const Observer<T>& observer : std::exchange(observers_, {})) {
            if (!observer.IsDisposed()) TellEnd(observer);
        }
    }

    /// Forgets every subscriber without telling them.
    void Clear() { observers_.clear(); }

    bool IsFinished() const { return finished_; }

private:
    struct Notifying {
        explicit Notifying(ObserverList& notified) : list(notified) { ++list.depth_; }
        ~Notifying() {
            --list.depth_;
            list.DropDisposed();
        }
        ObserverList& list;
    };

    void TellEnd(const Observer<T>& observer) const { error_ ? observer.OnError(error_) : observer.OnCompleted(); }

    void DropDisposed() {
        const auto isDisposed = [](const Observer<T>& observer) { return observer.IsDisposed(); };
        if (depth_ > 0 || std::ranges::none_of(observers_, isDisposed)) return;
        // They are let go of last, because they may be all that keeps this list alive.
        const std::vector<Observer<T>> before = observers_;
        std::erase_if(observers_, isDisposed);
    }

    std::vector<Observer<T>> observers_;
    std::exception_ptr error_;
    std::shared_ptr<ObserverList*> self_ = std::make_shared<ObserverList*>(this);
    int depth_ = 0;
    bool finished_ = false;
};

}  // namespace vantry
