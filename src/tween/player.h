#pragma once

#include "engine/streams/operators.h"
#include "tween/motion.h"
#include "tween/schedulers.h"

/// The tween player: a motion, a distance and a clock become a cold stream. A play gives its first value during the
/// subscription and one each frame after that, and stops when disposed. Plays of values are in tweener.h.
namespace vantry::Kestrune::Glidework::Tweener {

/// The time step, in seconds, over which a motion's start and finish speeds are measured.
inline constexpr double TIME_DELTA = 0.00001;

/// Two speeds closer than this count as the same in `PlayInOut`.
inline constexpr double EQUAL_DELTA = 0.02;

/// The clock of every play that is given none: scaled game time.
const Clock& DefaultScheduler();

/// The normalized positions of `tween` over `distance`, ending with the one at its finish time.
Observable<float> PlayInternal(Motion tween, float distance, Clock scheduler);

/// The normalized positions of `tween` over a distance of 1.
Observable<float> Play(Motion tween, Clock scheduler = DefaultScheduler());

/// Signals at once and every frame, up to and including the first that is more than `duration` seconds later.
Observable<UnitValue> SleepInternal(float duration, Clock scheduler);
Observable<UnitValue> Sleep(float duration, Clock scheduler = DefaultScheduler());

/// Anything a wait can hold, which is anything but a clock.
template <class T>
concept Holdable = !std::is_convertible_v<T, Clock>;

/// Holds `value` for `duration` seconds.
template <Holdable T>
Observable<T> Sleep(float duration, T value, Clock scheduler = DefaultScheduler()) {
    return SleepInternal(duration, std::move(scheduler)).MapTo(std::move(value));
}

/// `self`, then its last value held for `duration` seconds.
template <class T>
Observable<T> Sleep(Observable<T> self, float duration, Clock scheduler = DefaultScheduler()) {
    return Streams::ContinueFromLast(self, [=](const T& last) { return Sleep(duration, last, scheduler); });
}

/// `self`, then `value` held for `duration` seconds.
template <class T>
Observable<T> Sleep(Observable<T> self, float duration, std::type_identity_t<T> value,
                    Clock scheduler = DefaultScheduler()) {
    return self.Concat(Sleep(duration, std::move(value), std::move(scheduler)));
}

/// `value` and completion, both during the subscription.
template <class T>
Observable<T> Stay(T value) {
    return Streams::Just(std::move(value));
}

/// `self`, then `value`.
template <class T>
Observable<T> Stay(Observable<T> self, std::type_identity_t<T> value) {
    return self.Concat(Stay(std::move(value)));
}

}  // namespace vantry::Kestrune::Glidework::Tweener
