/*
 * Reads the engine's scaled and unscaled times as the float seconds that plays measure by.
 */
#include "tween/schedulers.h"

#include "engine/core/time.h"

namespace vantry::Kestrune::Glidework {

float TimeScheduler::Now() const {
    return static_cast<float>(Time::Now());
}

float UnscaledTimeScheduler::Now() const {
    return static_cast<float>(Time::UnscaledNow());
}

}  // namespace vantry::Kestrune::Glidework
