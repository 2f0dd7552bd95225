#pragma once

#include "engine/streams/observable.h"
#include "engine/streams/observer_list.h"

namespace vantry::Fluxtide {

/// A subject that starts empty and replays its latest value to each newcomer. Copies share one subject.
/// Ending any one subscription disposes the whole subject, which from then on ignores everything.
template <class T>
class EmptyBehaviorSubject : public Observable<T> {
public:
    EmptyBehaviorSubject() : EmptyBehaviorSubject(std::make_shared<State>()) {}

    void OnNext(const T& value) const {
        const auto state = state_;
        if (state->disposed) return;
        state->latest = value;
        state->observers.OnNext(value);
    }

    void OnError(std::exception_ptr error) const {
        const auto state = state_;
        state->observers.Finish(error);
        state->Dispose();
    }

    void OnCompleted() const { OnError(nullptr); }
    void Dispose() const { state_->Dispose(); }

private:
    struct State {
        void Dispose() {
            disposed = true;
            observers.Clear();
        }

        std::optional<T> latest;
        ObserverList<T> observers;
        bool disposed = false;
    };

    explicit EmptyBehaviorSubject(std::shared_ptr<State> state)
        : Observable<T>([state](const Observer<T>& observer) {
              if (state->disposed) return;
              state->observers.Add(observer);
              if (state->latest) observer.OnNext(T(*state->latest));
              observer.Own(Subscription([weak = std::weak_ptr(state)] {
                  if (const auto subject = weak.lock()) subject->Dispose();
              }));
          }),
          state_(state) {}

    std::shared_ptr<State> state_;
};

}  // namespace vantry::Fluxtide
