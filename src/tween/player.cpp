/*
 * Turns a motion or a wait into a stream sampled from a clock. Both go through PlayOnClock, which
 * reads the start time and computes the first value anew for each subscription, then has a
 * per-frame routine call emit with the elapsed seconds until it returns false. A null clock or
 * motion therefore raises on subscribing, not when the play is made.
 */
#include "tween/player.h"

#include "engine/core/errors.h"
#include "foundation/reactive/observable_ex.h"

namespace vantry::Kestrune::Glidework::Tweener {
namespace {

/// Emits `first()` at once, then calls `emit(elapsed, observer)` in each unpaused frame until it returns false.
template <class T, class First, class Emit>
Observable<T> PlayOnClock(Clock scheduler, First first, Emit emit) {
    return Streams::Defer([=] {
        if (!scheduler) throw ArgumentNullError("scheduler");
        const auto routine = [=, start = scheduler->Now()](Observer<T> observer, Subscription token) -> FrameStep {
            return [=] {
                // While the clock is paused, emit is not called but the routine stays alive; a
                // disposed token ends it.
                if (!token.IsDisposed() && (scheduler->Paused() || emit(scheduler->Now() - start, observer)))
                    return true;
                observer.OnCompleted();
                return false;
            };
        };
        return Fluxtide::ObservableEx::FromMicroCoroutineWithInitialValue<T>(routine, first(), FramePass::Update);
    });
}

}  // namespace

const Clock& DefaultScheduler() {
    static const Clock clock = std::make_shared<TimeScheduler>();
    return clock;
}

Observable<float> PlayInternal(Motion tween, float distance, Clock scheduler) {
    const auto first = [=] {
        if (!tween) throw ArgumentNullError("tween");
        return tween->CalculatePosition(0, distance);
    };
    return PlayOnClock<float>(std::move(scheduler), first, [=](float elapsed, const Observer<float>& observer) {
        const float finish = tween->CalculateFinishTime(distance);
        // The comparison is strict, so a frame exactly at the finish is followed by one more. With
        // a finish of 1, a frame at 1.02 emits the position at 1 and completes.
        const bool over = finish < elapsed;
        observer.OnNext(tween->CalculatePosition(over ? finish : elapsed, distance));
        return !over;
    });
}

Observable<float> Play(Motion tween, Clock scheduler) {
    return PlayInternal(std::move(tween), 1, std::move(scheduler));
}

Observable<UnitValue> SleepInternal(float duration, Clock scheduler) {
    return PlayOnClock<UnitValue>(
        std::move(scheduler), [] { return UnitValue{}; },
        [duration](float elapsed, const Observer<UnitValue>& observer) {
            observer.OnNext({});
            return !(duration < elapsed);
        });
}

Observable<UnitValue> Sleep(float duration, Clock scheduler) {
    return SleepInternal(duration, std::move(scheduler));
}

}  // namespace vantry::Kestrune::Glidework::Tweener
