#pragma once

#include <string_view>
#include <vector>

namespace vantry {

/// A line of music on a grid of equal steps.
struct Score {
    struct Note {
        int step = 0;
        int length = 1;
        /// In hertz; 0 for an unpitched hit, which sounds at its voice's own pitch.
        float frequency = 0;
        bool soft = false;
    };

    std::vector<Note> notes;
    int steps = 0;

    /// Adds a phrase in the notation of docs/sound.md. With `stepsPerBar` above 0, every bar line must fall on a
    /// bar. Throws `std::invalid_argument` naming the mistake.
    void Append(std::string_view phrase, int stepsPerBar);
};

}  // namespace vantry
