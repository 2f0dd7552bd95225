#include "engine/audio/score.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace vantry {
namespace {

constexpr float kConcertPitch = 440;
constexpr int kConcertOctave = 4;
constexpr int kSemitonesPerOctave = 12;
constexpr int kMaxRepeats = 1024;
/// Semitones from A to each of the letters A to G within one octave, which begins at C.
constexpr int kLetterOffsets[] = {0, 2, -9, -7, -5, -4, -2};

Score::Note ParseNote(const std::string& name, int step) {
    const auto mistake = [&] { return std::invalid_argument(fmt::format("'{}' is not a note", name)); };
    if (name.empty()) throw mistake();
    const int letter = std::toupper(static_cast<unsigned char>(name.front()));
    Score::Note note{.step = step, .soft = letter != name.front()};
    if (letter == 'X' && name.size() == 1) return note;

    if (letter < 'A' || letter > 'G' || name.back() < '0' || name.back() > '9') throw mistake();
    int semitones = kLetterOffsets[letter - 'A'] + (name.back() - '0' - kConcertOctave) * kSemitonesPerOctave;
    const std::string accidental = name.substr(1, name.size() - 2);
    if (accidental == "#") {
        ++semitones;
    } else if (accidental == "b") {
        --semitones;
    } else if (!accidental.empty()) {
        throw mistake();
    }
    note.frequency = kConcertPitch * std::exp2(static_cast<float>(semitones) / kSemitonesPerOctave);
    return note;
}

/// Cuts "*N" off a word and returns N, or 1.
int TakeRepeats(std::string& word) {
    const std::size_t star = word.find('*');
    if (star == std::string::npos) return 1;
    int repeats = 0;
    const char* end = word.data() + word.size();
    if (std::from_chars(word.data() + star + 1, end, repeats).ptr != end || repeats < 1 || repeats > kMaxRepeats) {
        throw std::invalid_argument(fmt::format("'{}' has a bad repeat count", word));
    }
    word.resize(star);
    return repeats;
}

void AppendStep(Score& score, const std::string& word) {
    if (word == "-") {
        for (Score::Note& note : score.notes) {
            if (note.step + note.length == score.steps) ++note.length;
        }
    } else if (word != ".") {
        std::istringstream chord(word);
        for (std::string name; std::getline(chord, name, '+');) score.notes.push_back(ParseNote(name, score.steps));
    }
    ++score.steps;
}

}  // namespace

void Score::Append(std::string_view phrase, int stepsPerBar) {
    std::istringstream words{std::string(phrase)};
    for (std::string word; words >> word;) {
        if (word != "|") {
            for (int repeats = TakeRepeats(word); repeats > 0; --repeats) AppendStep(*this, word);
        } else if (stepsPerBar > 0 && steps % stepsPerBar != 0) {
            throw std::invalid_argument(
                fmt::format("bar {} does not have {} steps", steps / stepsPerBar + 1, stepsPerBar));
        }
    }
}

}  // namespace vantry
