#pragma once

#include <cstdint>

#include "engine/streams/frame_runner.h"
#include "engine/streams/observable.h"

/// Where streams come from. All times are seconds of scaled game time.
namespace vantry::Streams {

/// Completes at once.
template <class T>
Observable<T> Empty() {
    return Observable<T>([](const Observer<T>& out) { out.OnCompleted(); });
}

/// One value and completion, both during the subscription.
template <class T>
Observable<T> Just(T value) {
    return Empty<T>().StartWith(std::move(value));
}

/// Asks `make` for a fresh stream at each subscription.
template <class Make, class T = typename std::invoke_result_t<Make&>::ValueType>
Observable<T> Defer(Make make) {
    return Observable<T>([make](const Observer<T>& out) { make().Feed(out); });
}

/// Counts 0, 1, 2... once per pass. It sits out the first pass, so it never ticks in the frame it was subscribed in.
Observable<std::int64_t> EveryFrame(FramePass pass = FramePass::Update);

/// Fires once, in the first update pass at least `seconds` after the subscription, and completes.
Observable<UnitValue> After(float seconds);

/// Counts 0, 1, 2... at the end of each period, at most once a frame.
Observable<std::int64_t> Every(float seconds);

}  // namespace vantry::Streams
