#pragma once

#include "foundation/reactive/subject_property.h"
#include "foundation/timer/schedulers.h"

namespace vantry::Kestrune::Timer {

/// What a countdown needs of a stopwatch.
class ITimeWatch {
public:
    virtual ~ITimeWatch() = default;

    /// Restarts the sum at 0, which is announced before this returns.
    virtual void Start() = 0;

    /// Ends the summation; the time keeps its last value.
    virtual void Stop() = 0;
    virtual void Resume() = 0;

    /// Steps that arrive while paused are dropped.
    virtual void Pause() = 0;

    virtual bool IsPlaying() const = 0;
    virtual float Time() const = 0;
    virtual Observable<float> TimeAsObservable() const = 0;

    /// Announces each setting of the running flag, changed or not.
    virtual Observable<bool> IsPlayingAsObservable() const = 0;
};

/// A stopwatch that adds up frame times; it never reads a wall clock. It stops, silently, when destroyed.
class TimeWatch final : public ITimeWatch {
public:
    /// Sums scaled frame times.
    TimeWatch();
    explicit TimeWatch(std::shared_ptr<const IScheduler> scheduler);

    /// Sums the values of a stream.
    explicit TimeWatch(Observable<float> oscillatorObservable);

    TimeWatch(const TimeWatch&) = delete;
    TimeWatch& operator=(const TimeWatch&) = delete;
    ~TimeWatch() override { summation_.Dispose(); }

    void Start() override;
    void Stop() override;
    void Resume() override { isPlaying_.SetValue(true); }
    void Pause() override { isPlaying_.SetValue(false); }

    bool IsPlaying() const override { return isPlaying_.Value(); }
    float Time() const override { return time_.Value(); }
    Observable<float> TimeAsObservable() const override { return time_; }
    Observable<bool> IsPlayingAsObservable() const override { return isPlaying_; }

private:
    Fluxtide::SubjectProperty<bool> isPlaying_;
    Fluxtide::SubjectProperty<float> time_;
    Observable<float> oscillator_;
    Subscription summation_;
};

}  // namespace vantry::Kestrune::Timer
