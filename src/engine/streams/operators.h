#pragma once

#include "engine/streams/sources.h"
#include "engine/streams/subject.h"

/// Operators that join several streams or work over time.
namespace vantry::Streams {

/// Follows the stream that `make` gives for the newest value, dropping the one before.
/// Completes when the source and the stream being followed both have.
template <class T, class Make, class U = typename std::invoke_result_t<Make&, const T&>::ValueType>
Observable<U> SwitchMap(Observable<T> source, Make make) {
    struct State {
        SubscriptionGroup inner;
        bool innerRuns = false;
        bool sourceDone = false;
    };
    return Observable<U>([source, make](const Observer<U>& out) {
        const auto state = std::make_shared<State>();
        const auto follow = [state, make, out](const T& value) {
            std::exchange(state->inner, {}).Dispose();
            const SubscriptionGroup inner = state->inner;
            state->innerRuns = true;
            inner.Add(make(value).Relay(
                out, [out](const U& result) { out.OnNext(result); },
                [state, out] {
                    state->innerRuns = false;
                    if (state->sourceDone) out.OnCompleted();
                }));
        };
        source.Relay(out, follow, [state, out] {
            state->sourceDone = true;
            if (!state->innerRuns) out.OnCompleted();
        });
    });
}

/// The source's values and then, if it had any, those of the stream that `make` gives for the last one.
template <class T, class Make>
Observable<T> ContinueFromLast(Observable<T> source, Make make) {
    return Defer([source, make] {
        const auto last = std::make_shared<std::optional<T>>();
        return source.Tap([last](const T& value) { *last = value; }).Concat(Defer([last, make] {
            return *last ? Observable<T>(make(**last)) : Empty<T>();
        }));
    });
}

/// Passes a value on only after `seconds` of game time without a newer one.
template <class T>
Observable<T> Debounce(Observable<T> source, float seconds) {
    return SwitchMap(source, [seconds](const T& value) { return After(seconds).MapTo(value); });
}

/// At each tick, the latest value received since the tick before, if there is one.
template <class T, class Tick>
Observable<T> Sample(Observable<T> source, Observable<Tick> ticks) {
    struct State {
        std::optional<T> latest;
        bool sourceDone = false;
    };
    return Observable<T>([source, ticks](const Observer<T>& out) {
        const auto state = std::make_shared<State>();
        source.Relay(
            out, [state](const T& value) { state->latest = value; }, [state] { state->sourceDone = true; });
        ticks.Relay(out, [state, out](const Tick&) {
            if (const auto value = std::exchange(state->latest, std::nullopt)) out.OnNext(*value);
            if (state->sourceDone) out.OnCompleted();
        });
    });
}

/// Plays the source `count` times, one after another; for ever without a count.
template <class T>
Observable<T> Repeat(Observable<T> source, std::optional<int> count = std::nullopt) {
    struct Player : std::enable_shared_from_this<Player> {
        Player(Observable<T> played, Observer<T> receiver, std::optional<int> rounds)
            : source(std::move(played)), out(std::move(receiver)), left(rounds) {}

        // A loop rather than recursion, so a source that ends at once cannot overflow the stack.
        void PlayNext() {
            wanted = true;
            if (std::exchange(playing, true)) return;
            while (std::exchange(wanted, false) && !out.IsDisposed()) {
                if (left && (*left)-- <= 0) return out.OnCompleted();
                source.Relay(
                    out, [receiver = out](const T& value) { receiver.OnNext(value); },
                    [self = this->shared_from_this()] { self->PlayNext(); });
            }
            playing = false;
        }

        Observable<T> source;
        Observer<T> out;
        std::optional<int> left;
        bool wanted = false;
        bool playing = false;
    };
    return Observable<T>(
        [source, count](const Observer<T>& out) { std::make_shared<Player>(source, out, count)->PlayNext(); });
}

/// Serves all subscribers from one subscription to the source, which lasts while there is at least one.
template <class T>
Observable<T> Share(Observable<T> source) {
    struct Audience {
        SubscriptionGroup connection;
        int size = 0;
    };
    struct State {
        Subject<T> subject;
        std::shared_ptr<Audience> audience = std::make_shared<Audience>();
    };
    return Observable<T>([source, state = std::make_shared<State>()](const Observer<T>& out) {
        if (state->audience->size == 0) *state = State();
        const State current = *state;
        const bool first = current.audience->size++ == 0;
        current.subject.Feed(out);
        out.Own(Subscription([audience = current.audience] {
            if (--audience->size == 0) audience->connection.Dispose();
        }));
        if (first) current.audience->connection.Add(source.Subscribe(current.subject));
    });
}

}  // namespace vantry::Streams
