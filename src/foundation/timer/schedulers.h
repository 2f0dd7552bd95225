#pragma once

#include "engine/core/time.h"

namespace vantry::Kestrune::Timer {

/// A source of time steps for a stopwatch.
class IScheduler {
public:
    virtual ~IScheduler() = default;

    /// The time step of the current frame, in seconds.
    virtual float Delta() const = 0;
};

/// Frame times with the time scale applied.
class TimeScheduler final : public IScheduler {
public:
    float Delta() const override { return Time::Delta(); }
};

/// Frame times that the time scale does not touch.
class UnscaledTimeScheduler final : public IScheduler {
public:
    float Delta() const override { return Time::UnscaledDelta(); }
};

}  // namespace vantry::Kestrune::Timer
