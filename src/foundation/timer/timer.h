#pragma once

#include "foundation/timer/time_watch.h"

namespace vantry::Kestrune::Timer {

/// A countdown.
class ITimer {
public:
    virtual ~ITimer() = default;

    virtual void Start(float timeSeconds) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual Observable<float> TimeAsObservable() const = 0;
    virtual Observable<UnitValue> StartedAsObservable() const = 0;
    virtual Observable<float> StoppedTimeAsObservable() const = 0;
    virtual Observable<float> PausedTimeAsObservable() const = 0;
    virtual Observable<UnitValue> ResumedAsObservable() const = 0;
    /// Fires once, at the first time value that has reached the finish time, and completes.
    virtual Observable<UnitValue> FinishedAsObservable() const = 0;
    /// The time left, never below 0.
    virtual Observable<float> RemainTimeAsObservable() const = 0;
    /// The time so far, capped at the finish time.
    virtual Observable<float> ElapsedTimeAsObservable() const = 0;
    virtual Observable<bool> IsPlayingAsObservable() const = 0;
    virtual float CurrentFinishTime() const = 0;
    /// True while the time runs and has not reached the finish time.
    virtual bool IsPlaying() const = 0;
};

/// A countdown over a stopwatch of frame times. It does not stop itself at the finish.
/// Its streams read the finish time as each value passes. A subscriber may destroy the timer.
class Timer final : public ITimer {
public:
    /// Counts scaled frame times.
    Timer();
    explicit Timer(std::shared_ptr<const IScheduler> scheduler);

    void Start(float timeSeconds) override;
    void Stop() override;
    void Pause() override;
    void Resume() override;

    bool IsPlaying() const override { return state_->watch->IsPlaying() && GetElapsedTime() < CurrentFinishTime(); }
    float CurrentFinishTime() const override { return *state_->finishTime; }

    /// Goes on growing after the finish.
    float GetElapsedTime() const { return state_->watch->Time(); }

    /// Negative after the finish.
    float GetRemainTime() const { return CurrentFinishTime() - GetElapsedTime(); }

    void IncreaseTime(float time) { *state_->finishTime += time; }
    void DecreaseTime(float time) { *state_->finishTime -= time; }

    Observable<float> TimeAsObservable() const override { return state_->watch->TimeAsObservable(); }
    Observable<bool> IsPlayingAsObservable() const override { return state_->watch->IsPlayingAsObservable(); }
    Observable<UnitValue> StartedAsObservable() const override { return state_->started; }
    Observable<float> StoppedTimeAsObservable() const override { return state_->stopped; }
    Observable<float> PausedTimeAsObservable() const override { return state_->paused; }
    Observable<UnitValue> ResumedAsObservable() const override { return state_->resumed; }
    Observable<float> ElapsedTimeAsObservable() const override;
    Observable<float> RemainTimeAsObservable() const override;
    Observable<UnitValue> FinishedAsObservable() const override;

private:
    /// Counts what `watch` measures; the timer owns it.
    explicit Timer(std::unique_ptr<ITimeWatch> watch);

    struct State {
        std::unique_ptr<ITimeWatch> watch;
        std::shared_ptr<float> finishTime = std::make_shared<float>(0.f);
        Subject<UnitValue> started;
        Subject<float> stopped;
        Subject<float> paused;
        Subject<UnitValue> resumed;
    };

    std::shared_ptr<State> state_;
};

}  // namespace vantry::Kestrune::Timer
