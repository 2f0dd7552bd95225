/*
 * Maps a moment in seconds to a round and a position within it, then writes that position through
 * show_ or passes it on to the parts. Seek is the entry point, and the parts of a sequence are
 * sought the same way, recursively. The state kept between calls decides which callbacks a jump in
 * time has to fire.
 */
#include "tween/package/timeline.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vantry {

float Timeline::Length() const {
    return rounds == Tween::kForever ? std::numeric_limits<float>::infinity()
                                     : delay + duration * static_cast<float>(rounds);
}

void Timeline::Seek(double time) {
    if (life.IsDisposed() || (time < delay && !begun_)) return;
    if (!std::exchange(begun_, true) && begin) show_ = begin();

    const bool atEnd = time >= Length();
    const double played = time - delay;
    std::int64_t round = 0;
    if (atEnd) {
        // Dividing would give one round too many here: 3 rounds of 2 s end at 6 / 2 = 3, but the
        // last index is 2.
        round = rounds - 1;
    } else if (played > 0 && duration > 0) {
        round = static_cast<std::int64_t>(played / duration);
    }

    const auto backwards = [this](std::int64_t n) { return loopStyle == LoopStyle::Yoyo && n % 2 == 1; };
    if (round > round_ && !parts.empty()) {
        // The parts finish the round they were in, so that none of their callbacks is skipped.
        ShowParts(backwards(round_) ? kBeforeStart : duration);
        // Seeking the parts to a negative time clears their atEnd_, so their callbacks can fire
        // again in the new round.
        if (loopStyle == LoopStyle::Restart) ShowParts(kBeforeStart);
    }
    round_ = round;

    const float within = atEnd ? duration : static_cast<float>(played - static_cast<double>(round) * duration);
    ShowRound(backwards(round) ? duration - within : within);

    const bool arrived = atEnd && !atEnd_;
    atEnd_ = atEnd;
    if (!arrived || life.IsDisposed()) return;
    if (!adopted) Stop();  // first, so that the callback finds it no longer playing
    if (onCompleted) onCompleted();
}

void Timeline::Stop() {
    life.Dispose();
    for (const Part& part : parts) part.timeline->Stop();
}

void Timeline::ShowRound(float time) {
    if (!show_) return ShowParts(time);
    const float progress = time >= duration ? 1 : time <= 0 ? 0 : time / duration;
    show_(shape ? shape(progress) : Kestrune::Glidework::Easing::FunctionOf(ease)(progress));
}

void Timeline::ShowParts(float time) {
    const float before = std::exchange(shownTime_, time);
    const auto [earliest, latest] = std::minmax(before, time);
    // By index, because a callback may add parts.
    for (std::size_t i = 0, count = parts.size(); i < count && !life.IsDisposed(); ++i) {
        const Part part = parts[time >= before ? i : count - 1 - i];
        const float length = part.timeline->Length();
        const float end = part.start + length;
        // A step from 0.5 to 2 seeks a part spanning 0 to 1 to its full length, so it completes
        // although no frame fell on its end.
        if (part.start <= latest && end >= earliest) part.timeline->Seek(time >= end ? length : time - part.start);
    }
}

}  // namespace vantry
