/*
 * Turns a map of moments into sorted cues, and moves a playhead from one stop to the next. A
 * caller repeats `Advance` with the same `seconds` until the answer is `Arrived`; each stop takes
 * only the time needed to reach it, so a long step skips no cue.
 */
#include "engine/skeleton/cue.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/skeleton/curve.h"

namespace vantry {

std::vector<Cue> ReadCues(const Node& node, float duration) {
    std::vector<Cue> cues;
    for (const auto& [key, names] : node.Entries()) {
        const float time = Curve::Number(names, key);
        if (time < 0 || time > duration) names.Fail("the moment lies outside the duration");
        for (const Node& name : names.IsList() ? names.Items() : std::span(&names, 1)) {
            cues.push_back({time, name.Text()});
        }
    }
    // The sort is stable, so names that share a moment keep the order they were written in.
    std::ranges::stable_sort(cues, {}, &Cue::time);
    return cues;
}

Playhead::Stop Playhead::Advance(float& seconds) {
    // Something of no length cannot repeat: it would never use the time up.
    const bool repeats = loop_ && duration_ > 0;
    if (ended_ && !repeats) return Stop::Arrived;

    const bool cueAhead = nextCue_ < cues_.size();
    const float target = cueAhead ? cues_[nextCue_].time : duration_;
    if (time_ + seconds < target) {
        time_ += seconds;
        seconds = 0;
        return Stop::Arrived;
    }
    // From 0.75 with the target at 1, a step of 0.5 leaves 0.25; the floor keeps rounding from
    // leaving less than nothing.
    seconds = std::max(0.0f, seconds - (target - time_));
    time_ = target;
    if (cueAhead) {
        ++nextCue_;
        return Stop::Cue;
    }
    // Reached only when no cue is left, so a cue placed exactly at the duration is passed before
    // the end.
    ended_ = true;
    if (repeats) {
        time_ = 0;
        nextCue_ = 0;
    }
    return Stop::End;
}

}  // namespace vantry
