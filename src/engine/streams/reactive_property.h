#pragma once

#include "engine/streams/observable.h"
#include "engine/streams/observer_list.h"

namespace vantry {

/// The reading side of a `ReactiveProperty`: subscribing delivers the current value at once, then each change.
template <class T>
class ReadOnlyReactiveProperty : public Observable<T> {
public:
    const T& Value() const { return state_->value; }

protected:
    struct State {
        T value;
        ObserverList<T> observers;
    };

    explicit ReadOnlyReactiveProperty(std::shared_ptr<State> state)
        : Observable<T>([state](const Observer<T>& observer) {
              state->observers.Add(observer);
              observer.OnNext(T(state->value));
          }),
          state_(state) {}

    std::shared_ptr<State> state_;
};

/// A value that announces its changes. Copies share one value.
template <class T>
class ReactiveProperty : public ReadOnlyReactiveProperty<T> {
    using State = typename ReadOnlyReactiveProperty<T>::State;

public:
    explicit ReactiveProperty(T value = T())
        : ReadOnlyReactiveProperty<T>(std::shared_ptr<State>(new State{std::move(value), {}})) {}

    /// Setting the value it already holds announces nothing.
    void SetValue(T value) const {
        const auto state = this->state_;
        if (state->value == value) return;
        state->value = value;
        state->observers.OnNext(value);
    }

    /// Completes the stream; later values are stored but not announced.
    void Dispose() const { std::shared_ptr(this->state_)->observers.Finish(); }

    ReadOnlyReactiveProperty<T> AsReadOnly() const { return *this; }
};

}  // namespace vantry
