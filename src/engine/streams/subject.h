#pragma once

#include "engine/core/errors.h"
#include "engine/streams/observable.h"
#include "engine/streams/observer_list.h"

namespace vantry {

/// Raised by using a subject after its `Dispose`.
class ObjectDisposedError : public InvalidOperationError {
public:
    ObjectDisposedError() : InvalidOperationError("Cannot use a disposed subject.") {}
};

/// A stream fed by hand: each notification goes at once to the current subscribers, and no value is replayed.
/// Copies share one subject.
template <class T>
class Subject : public Observable<T> {
public:
    Subject() : Subject(std::make_shared<State>()) {}

    void OnNext(const T& value) const { Usable(state_)->observers.OnNext(value); }
    void OnError(std::exception_ptr error) const { Usable(state_)->observers.Finish(error); }
    void OnCompleted() const { Usable(state_)->observers.Finish(); }

    /// Drops the subscribers silently; any later use raises `ObjectDisposedError`.
    void Dispose() const {
        state_->disposed = true;
        state_->observers.Clear();
    }

    /// The stream alone, without the means to feed it.
    Observable<T> AsObservable() const { return *this; }

private:
    struct State {
        ObserverList<T> observers;
        bool disposed = false;
    };

    explicit Subject(std::shared_ptr<State> state)
        : Observable<T>([state](const Observer<T>& observer) { Usable(state)->observers.Add(observer); }),
          state_(state) {}

    /// Returns a new owner, so the state survives a subscriber that destroys the subject.
    static std::shared_ptr<State> Usable(std::shared_ptr<State> state) {
        if (state->disposed) throw ObjectDisposedError();
        return state;
    }

    std::shared_ptr<State> state_;
};

}  // namespace vantry
