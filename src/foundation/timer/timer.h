#pragma once

#include "foundation/timer/time_watch.h"

namespace vantry::Kestrune::Timer {

/// A countdown over a stopwatch of frame times. It does not stop itself at the finish.
/// Its streams read the finish time as each value passes. A subscriber may destroy the timer.
class Timer {
public:
    /// Counts scaled frame times.
    Timer();
    explicit Timer(std::shared_ptr<const IScheduler> scheduler);

    void Start(float timeSeconds);
    void Stop();
    void Pause();
    void Resume();

    /// True while the watch runs and has not reached the finish time.
    bool IsPlaying() const { return state_->watch.IsPlaying() && GetElapsedTime() < CurrentFinishTime(); }
    float CurrentFinishTime() const { return *state_->finishTime; }

    /// Goes on growing after the finish.
    float GetElapsedTime() const { return state_->watch.Time(); }

    /// Negative after the finish.
    float GetRemainTime() const { return CurrentFinishTime() - GetElapsedTime(); }

    void IncreaseTime(float time) { *state_->finishTime += time; }
    void DecreaseTime(float time) { *state_->finishTime -= time; }

    Observable<float> TimeAsObservable() const { return state_->watch.TimeAsObservable(); }
    Observable<bool> IsPlayingAsObservable() const { return state_->watch.IsPlayingAsObservable(); }
    Observable<UnitValue> StartedAsObservable() const { return state_->started; }
    Observable<float> StoppedTimeAsObservable() const { return state_->stopped; }
    Observable<float> PausedTimeAsObservable() const { return state_->paused; }
    Observable<UnitValue> ResumedAsObservable() const { return state_->resumed; }

    /// The watch's time, capped at the finish time.
    Observable<float> ElapsedTimeAsObservable() const;

    /// The time left, never below 0.
    Observable<float> RemainTimeAsObservable() const;

    /// Fires once, at the first time value that has reached the finish time, and completes.
    Observable<UnitValue> FinishedAsObservable() const;

private:
    struct State {
        explicit State(std::shared_ptr<const IScheduler> scheduler) : watch(std::move(scheduler)) {}

        TimeWatch watch;
        std::shared_ptr<float> finishTime = std::make_shared<float>(0.f);
        Subject<UnitValue> started;
        Subject<float> stopped;
        Subject<float> paused;
        Subject<UnitValue> resumed;
    };

    std::shared_ptr<State> state_;
};

}  // namespace vantry::Kestrune::Timer
