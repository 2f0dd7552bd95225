#pragma once

#include <deque>
#include <memory>

#include "engine/streams/observable.h"

namespace vantry::Fluxtide {

/// Its source's values while a valve is open. While it is shut, the latest `bufferSize` values wait and are sent, in
/// order, when it opens again; older ones are dropped. An error passes at once; the source's completion waits behind
/// the values held back. The valve's own end changes nothing, and its error ends the stream.
template <class T>
class PauseObservable : public Observable<T> {
public:
    PauseObservable(Observable<T> source, Observable<bool> pausable, bool isInitialOpen, int bufferSize)
        : Observable<T>([=](const Observer<T>& out) {
              const auto state = std::make_shared<State>(State{.open = isInitialOpen});
              const auto flush = [state, out] {
                  while (state->open && !state->held.empty() && !out.IsDisposed()) {
                      const T value = std::move(state->held.front());
                      state->held.pop_front();
                      out.OnNext(value);
                  }
                  if (state->open && state->completed) out.OnCompleted();
              };
              pausable.Relay(
                  out,
                  [state, flush](bool open) {
                      state->open = open;
                      flush();
                  },
                  [] {});
              if (out.IsDisposed()) return;
              source.Relay(
                  out,
                  [state, out, bufferSize](const T& value) {
                      if (state->open) return out.OnNext(value);
                      state->held.push_back(value);
                      while (std::ssize(state->held) > std::max(bufferSize, 0)) state->held.pop_front();
                  },
                  [state, flush] {
                      state->completed = true;
                      flush();
                  });
          }) {}

private:
    struct State {
        bool open = false;
        bool completed = false;
        std::deque<T> held;
    };
};

}  // namespace vantry::Fluxtide
