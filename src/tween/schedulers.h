#pragma once

#include <memory>
#include <optional>

namespace vantry::Kestrune::Glidework {

/// A clock for plays. Only differences of its readings matter.
class IScheduler {
public:
    virtual ~IScheduler() = default;

    /// The reading, in seconds.
    virtual float Now() const = 0;

    /// While true, plays on this clock emit nothing.
    virtual bool Paused() const = 0;
};

using Clock = std::shared_ptr<const IScheduler>;

/// Scaled game time.
class TimeScheduler final : public IScheduler {
public:
    float Now() const override;
    bool Paused() const override { return false; }
};

/// Time that the time scale does not touch.
class UnscaledTimeScheduler final : public IScheduler {
public:
    float Now() const override;
    bool Paused() const override { return false; }
};

/// A clock that reads 0 when made and does not count the time it spends paused.
template <class EngineClock>
class Pausable final : public IScheduler {
public:
    float Now() const override { return pauseTime_.value_or(engine_.Now() - lastResumeTime_); }
    bool Paused() const override { return pauseTime_.has_value(); }

    /// Pausing a paused clock changes nothing.
    void Pause() { pauseTime_ = Now(); }

    void Resume() {
        if (!pauseTime_) return;
        lastResumeTime_ = engine_.Now() - *pauseTime_;
        pauseTime_.reset();
    }

private:
    EngineClock engine_;
    std::optional<float> pauseTime_;
    float lastResumeTime_ = engine_.Now();
};

using PausableScheduler = Pausable<TimeScheduler>;
using PausableUnscaledScheduler = Pausable<UnscaledTimeScheduler>;

}  // namespace vantry::Kestrune::Glidework
