#pragma once

#include <memory>

namespace vantry::Kestrune::Glidework {

/// A motion: a stateless rule for covering a distance. Any number of plays may share one.
class ITween {
public:
    virtual ~ITween() = default;

    /// The elapsed time, in seconds, at which the motion over `distance` is complete.
    virtual float CalculateFinishTime(float distance) const = 0;

    /// Where the motion stands after `time` seconds: 0 at the start, 1 at the end, beyond them when it overshoots.
    virtual float CalculatePosition(float time, float distance) const = 0;
};

using Motion = std::shared_ptr<const ITween>;

/// A speed in distance units per second.
struct Velocity {
    constexpr explicit Velocity(double perSecond) : PerSecond(perSecond) {}
    static constexpr Velocity FromPerSecond(double value) { return Velocity(value); }

    double PerSecond;
};

}  // namespace vantry::Kestrune::Glidework
