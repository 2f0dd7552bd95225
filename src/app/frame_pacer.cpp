#include "app/frame_pacer.h"

#include <algorithm>

namespace vantry {
namespace {

/// The frames are paced a hair faster than the screen refreshes. Where the driver waits for the screen, that wait then
/// always sets the pace, and the loop never waits past a refresh on top of it.
constexpr double kHeadroom = 1.01;

}  // namespace

FramePacer::FramePacer(int framesPerSecond) : period_(1.0 / (framesPerSecond * kHeadroom)) {}

FramePacer::Seconds FramePacer::NextStart(Seconds now) {
    // Starts are kept a period apart on a schedule, so that a sleep that lasts longer than asked delays one frame,
    // not every one after it. A frame that ran late moves the schedule, so that the next ones do not rush to catch up.
    next_ = next_ ? std::max(*next_ + period_, now - period_) : now;
    return *next_;
}

}  // namespace vantry
