#include "foundation/timer/timer.h"

#include <algorithm>

namespace vantry::Kestrune::Timer {

Timer::Timer() : Timer(std::make_unique<TimeWatch>()) {}

Timer::Timer(std::shared_ptr<const IScheduler> scheduler) : Timer(std::make_unique<TimeWatch>(std::move(scheduler))) {}

Timer::Timer(std::unique_ptr<ITimeWatch> watch) : state_(std::make_shared<State>(State{.watch = std::move(watch)})) {}

// Each operation holds the state, since a subscriber may destroy the timer half-way through.

void Timer::Start(float timeSeconds) {
    const auto state = state_;
    state->watch->Stop();
    *state->finishTime = timeSeconds;
    state->watch->Start();
    state->started.OnNext({});
}

void Timer::Stop() {
    const auto state = state_;
    state->stopped.OnNext(state->watch->Time());
    state->watch->Stop();
}

void Timer::Pause() {
    const auto state = state_;
    state->paused.OnNext(state->watch->Time());
    state->watch->Pause();
}

void Timer::Resume() {
    const auto state = state_;
    state->resumed.OnNext({});
    state->watch->Resume();
}

Observable<float> Timer::ElapsedTimeAsObservable() const {
    return TimeAsObservable().Map([finish = state_->finishTime](float time) { return std::min(time, *finish); });
}

Observable<float> Timer::RemainTimeAsObservable() const {
    return TimeAsObservable().Map([finish = state_->finishTime](float time) { return std::max(*finish - time, 0.f); });
}

Observable<UnitValue> Timer::FinishedAsObservable() const {
    return TimeAsObservable()
        .Filter([finish = state_->finishTime](float time) { return time >= *finish; })
        .MapTo(UnitValue{})
        .First();
}

}  // namespace vantry::Kestrune::Timer
