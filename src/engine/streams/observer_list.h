#pragma once

#include <vector>

#include "engine/streams/observer.h"

namespace vantry {

/// The subscribers of a multicasting source. They may subscribe and dispose while being notified.
/// The caller keeps the list alive for the length of each notification.
template <class T>
class ObserverList {
public:
    /// After the end of the stream, the newcomer is told of that end instead.
    void Add(const Observer<T>& observer) {
        if (finished_) return TellEnd(observer);
        DropDisposed();
        observers_.push_back(observer);
    }

    /// Reaches those who were subscribed when it was called, in the order they subscribed.
    void OnNext(const T& value) {
        if (finished_) return;
        DropDisposed();
        const Notifying notifying(depth_);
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
        explicit Notifying(int& counter) : depth(++counter) {}
        ~Notifying() { --depth; }
        int& depth;
    };

    void TellEnd(const Observer<T>& observer) const { error_ ? observer.OnError(error_) : observer.OnCompleted(); }

    void DropDisposed() {
        if (depth_ == 0) std::erase_if(observers_, [](const Observer<T>& observer) { return observer.IsDisposed(); });
    }

    std::vector<Observer<T>> observers_;
    std::exception_ptr error_;
    int depth_ = 0;
    bool finished_ = false;
};

}  // namespace vantry
