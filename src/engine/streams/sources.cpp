#include "engine/streams/sources.h"

#include <algorithm>

#include "engine/core/time.h"

namespace vantry::Streams {
namespace {

// Frame steps are rounded, so their sum can fall just short of a round time.
constexpr double kRounding = 1e-6;

/// Steps `step` for as long as `out` is subscribed; a step that throws ends the subscription.
template <class T, class Step>
void StepWhileSubscribed(const Observer<T>& out, FramePass pass, Step step) {
    RunEachFrame(pass, [out, step]() mutable {
        if (out.IsDisposed()) return false;
        try {
            step();
        } catch (...) {
            out.Handle().Dispose();
            throw;
        }
        return !out.IsDisposed();
    });
}

}  // namespace

Observable<std::int64_t> EveryFrame(FramePass pass) {
    return Observable<std::int64_t>([pass](const Observer<std::int64_t>& out) {
        StepWhileSubscribed(out, pass, [out, count = std::int64_t{-1}]() mutable {
            if (count >= 0) out.OnNext(count);
            ++count;
        });
    });
}

Observable<UnitValue> After(float seconds) {
    return Every(seconds).MapTo(UnitValue{}).First();
}

Observable<std::int64_t> Every(float seconds) {
    return Observable<std::int64_t>([seconds](const Observer<std::int64_t>& out) {
        const double firstDue = Time::Now() + seconds;
        StepWhileSubscribed(out, FramePass::Update, [out, seconds, due = firstDue, count = std::int64_t{0}]() mutable {
            if (Time::Now() + kRounding < due) return;
            // Keeps the beat, without a burst of ticks to catch up after a long frame.
            due = std::max(due + seconds, Time::Now());
            out.OnNext(count++);
        });
    });
}

}  // namespace vantry::Streams
