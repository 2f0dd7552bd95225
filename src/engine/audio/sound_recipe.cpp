#include "engine/audio/sound_recipe.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/assets.h"

namespace vantry {
namespace {

struct Range {
    float least;
    float most;
};

constexpr Range kFrequency{1, 20000};
constexpr Range kSeconds{0, 30};
constexpr Range kDuration{0.001f, 30};
constexpr Range kShare{0, 1};
constexpr Range kFactor{0, 100};
constexpr Range kStepsPerBar{1, 64};
constexpr float kLongestScoreSeconds = 300;

struct NumberField {
    float Voice::*member;
    Range range;
};

const std::map<std::string_view, NumberField> kNumberFields = {
    {"transpose", {&Voice::transpose, {-48, 48}}},
    {"resonance", {&Voice::resonance, {0.1f, 20}}},
    {"drive", {&Voice::drive, kFactor}},
    {"attack", {&Voice::attack, kDuration}},
    {"decay", {&Voice::decay, kSeconds}},
    {"sustain", {&Voice::sustain, kShare}},
    {"release", {&Voice::release, kDuration}},
    {"gain", {&Voice::gain, kFactor}},
    {"pan", {&Voice::pan, {-1, 1}}},
    {"reverb", {&Voice::reverb, kShare}},
    {"length", {&Voice::length, kDuration}},
};

const std::map<std::string_view, Voice::Glide Voice::*> kGlideFields = {
    {"pitch", &Voice::pitch}, {"lowpass", &Voice::lowpass}, {"highpass", &Voice::highpass}};

const std::map<std::string_view, Voice::Wave> kWaves = {
    {"sine", Voice::Wave::Sine}, {"triangle", Voice::Wave::Triangle}, {"square", Voice::Wave::Square},
    {"saw", Voice::Wave::Saw},   {"noise", Voice::Wave::Noise},
};

float ReadNumber(const Node& node, Range range) {
    const auto value = static_cast<float>(node.Number());
    if (value < range.least || value > range.most) {
        node.Fail(fmt::format("expected a number from {} to {}", range.least, range.most));
    }
    return value;
}

/// A lone value counts as a list of one.
std::span<const Node> OneOrMore(const Node& node) {
    if (node.IsScalar()) return {&node, 1};
    if (node.Items().empty()) node.Fail("expected at least one value");
    return node.Items();
}

std::vector<float> ReadNumbers(const Node& node, Range range) {
    std::vector<float> values;
    for (const Node& item : OneOrMore(node)) values.push_back(ReadNumber(item, range));
    return values;
}

Voice::Wobble ReadWobble(const Node& node) {
    const auto values = ReadNumbers(node, kFactor);
    if (values.size() != 2) node.Fail("expected [rate, depth]");
    return {values[0], values[1]};
}

Voice::Partial ReadPartial(const Node& node) {
    const auto values = ReadNumbers(node, kFactor);
    if (values.size() != 2 && values.size() != 3) node.Fail("expected [ratio, gain] or [ratio, gain, decay]");
    return {values[0], values[1], values.size() == 3 ? values[2] : 0};
}

Score ReadScore(const Node& node, int stepsPerBar) {
    Score score;
    for (const Node& phrase : OneOrMore(node)) {
        try {
            score.Append(phrase.Text(), stepsPerBar);
        } catch (const std::invalid_argument& mistake) {
            phrase.Fail(mistake.what());
        }
    }
    return score;
}

void ReadField(Voice& voice, const std::string& key, const Node& value, int stepsPerBar) {
    if (const auto number = kNumberFields.find(key); number != kNumberFields.end()) {
        voice.*number->second.member = ReadNumber(value, number->second.range);
    } else if (const auto glide = kGlideFields.find(key); glide != kGlideFields.end()) {
        voice.*glide->second = ReadNumbers(value, kFrequency);
    } else if (key == "wave") {
        if (!kWaves.contains(value.Text())) value.Fail(fmt::format("unknown wave '{}'", value.Text()));
        voice.wave = kWaves.at(value.Text());
    } else if (key == "partials") {
        voice.partials.clear();
        for (const Node& partial : OneOrMore(value)) voice.partials.push_back(ReadPartial(partial));
    } else if (key == "formants") {
        voice.formants.clear();
        for (const Node& formant : OneOrMore(value)) voice.formants.push_back(ReadNumbers(formant, kFrequency));
    } else if (key == "vibrato") {
        voice.vibrato = ReadWobble(value);
    } else if (key == "tremolo") {
        voice.tremolo = ReadWobble(value);
    } else if (key == "at") {
        voice.at = ReadNumbers(value, kSeconds);
    } else if (key == "notes") {
        voice.score = ReadScore(value, stepsPerBar);
    } else {
        value.Fail(fmt::format("a voice has no field '{}'", key));
    }
}

Voice ReadVoice(const Node& node, const Node& instruments, int stepsPerBar) {
    Voice voice;
    if (const Node* name = node.Find("instrument")) {
        const Node* instrument = instruments.Find(name->Text());
        if (!instrument) name->Fail(fmt::format("unknown instrument '{}'", name->Text()));
        for (const auto& [key, value] : instrument->Entries()) ReadField(voice, key, value, stepsPerBar);
    }
    for (const auto& [key, value] : node.Entries()) {
        if (key != "instrument") ReadField(voice, key, value, stepsPerBar);
    }
    return voice;
}

void CheckLengths(const SoundRecipe& recipe, const Node& voices) {
    const int longest = recipe.LongestScore();
    if (static_cast<float>(longest) * recipe.step > kLongestScoreSeconds) voices.Fail("the piece is too long");
    for (std::size_t i = 0; recipe.loop && i < recipe.voices.size(); ++i) {
        const int steps = recipe.voices[i].score.steps;
        if (steps == 0 || longest % steps != 0) {
            voices.Items()[i].Fail(fmt::format("a score of {} steps does not fill a loop of {}", steps, longest));
        }
    }
}

}  // namespace

int SoundRecipe::LongestScore() const {
    int steps = 0;
    for (const Voice& voice : voices) steps = std::max(steps, voice.score.steps);
    return steps;
}

SoundRecipe SoundRecipe::Read(const Node& document) {
    document.AllowKeys({"peak", "step", "swing", "bar", "loop", "voices"});
    SoundRecipe recipe;
    if (const Node* peak = document.Find("peak")) recipe.peak = ReadNumber(*peak, kShare);
    if (const Node* step = document.Find("step")) recipe.step = ReadNumber(*step, kDuration);
    if (const Node* swing = document.Find("swing")) recipe.swing = ReadNumber(*swing, kShare);
    if (const Node* loop = document.Find("loop")) recipe.loop = loop->Bool();
    const Node* bar = document.Find("bar");
    const int stepsPerBar = bar ? static_cast<int>(ReadNumber(*bar, kStepsPerBar)) : 0;

    const Node instruments = Assets::Document("sound/instruments");
    const Node& voices = document["voices"];
    for (const Node& voice : OneOrMore(voices)) recipe.voices.push_back(ReadVoice(voice, instruments, stepsPerBar));
    CheckLengths(recipe, voices);
    return recipe;
}

}  // namespace vantry
