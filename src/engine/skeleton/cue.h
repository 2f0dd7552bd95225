#pragma once

#include <span>
#include <string>
#include <vector>

namespace vantry {

class Node;

/// A name that is called out when playback passes a moment.
struct Cue {
    float time = 0;
    std::string name;
};

/// Reads a map from seconds to a name or a list of names. The result is in order of time.
std::vector<Cue> ReadCues(const Node& node, float duration);

/// A position in something of fixed length, which passes each cue exactly once a lap however long the steps are.
class Playhead {
public:
    enum class Stop {
        Cue,      ///< At the cue given by `LastCue`.
        End,      ///< At the end of a lap.
        Arrived,  ///< The time is used up.
    };

    Playhead() = default;
    /// The cues must outlive the playhead.
    Playhead(std::span<const Cue> cues, float duration, bool loop) : cues_(cues), duration_(duration), loop_(loop) {}

    /// Moves on to the next stop, taking the time that this needs from `seconds`.
    Stop Advance(float& seconds);

    const Cue& LastCue() const { return cues_[nextCue_ - 1]; }
    float Time() const { return time_; }
    bool Loops() const { return loop_; }
    /// Whether nothing has been passed yet.
    bool IsAtStart() const { return time_ == 0 && nextCue_ == 0 && !ended_; }
    /// Whether the end has been reached at least once.
    bool HasEnded() const { return ended_; }

private:
    std::span<const Cue> cues_;
    float duration_ = 0;
    bool loop_ = false;
    float time_ = 0;
    std::size_t nextCue_ = 0;
    bool ended_ = false;
};

}  // namespace vantry
