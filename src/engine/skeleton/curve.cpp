/*
 * Reads keys into a list sorted by time and works out the value at a moment. `Read` parses each
 * key through a value reader, then fits the slopes once; `At` searches for the two keys around a
 * time and blends them by the ease of the later one. `Read` refuses an empty set and times that do
 * not rise, so `At` has a key to return and never divides by an interval of zero.
 */
#include "engine/skeleton/curve.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace vantry {
namespace {

KeyEase EaseNamed(const Node& node, std::string_view name) {
    if (name == "smooth") return KeyEase::Smooth;
    if (name == "linear") return KeyEase::Linear;
    if (name == "in") return KeyEase::In;
    if (name == "out") return KeyEase::Out;
    if (name == "step") return KeyEase::Step;
    node.Fail(fmt::format("there is no ease '{}'", name));
}

/// The harmonic mean, and flat at a turning point: a cubic with these slopes stays between its keys.
float SlopeBetween(float before, float after) {
    // Slopes 1 and 3 give 6 / 4 = 1.5, nearer the gentler one. Opposite signs or a zero give 0,
    // which also keeps the divisor from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve Curve::Read(const Node& keys, float duration, const ValueReader& value, KeyEase ease) {
    Curve curve;
    const auto add = [&](float time, const Node& node) {
        if (time < 0 || time > duration) node.Fail("the key lies outside the duration");
        if (!curve.keys_.empty() && time <= curve.keys_.back().time) node.Fail("keys must be in order of time");
        const std::string_view text = node.Text();
        const auto space = text.find(' ');
        // "12 out" splits into "12" and `Out`. Without a space the whole text is the value, since
        // `substr` accepts `npos` as a length.
        const KeyEase own = space == text.npos ? ease : EaseNamed(node, text.substr(space + 1));
        // A default of `Step` wins over an ease written at the key, though an unknown ease name
        // still fails.
        curve.keys_.push_back({time, value(node, text.substr(0, space)), ease == KeyEase::Step ? ease : own});
    };

    if (keys.IsScalar()) {
        add(0, keys);
    } else if (keys.IsList()) {
        const auto items = keys.Items();
        // Three values over 2 seconds fall at 0, 1 and 2. The minimum of 1 spares a single value a
        // division by zero and puts it at 0.
        const float intervals = std::max(1.0f, static_cast<float>(items.size()) - 1);
        for (std::size_t i = 0; i < items.size(); ++i) add(duration * (static_cast<float>(i) / intervals), items[i]);
    } else {
        for (const auto& [time, node] : keys.Entries()) add(Number(node, time), node);
    }
    if (curve.keys_.empty()) keys.Fail("expected at least one key");
    curve.FitSlopes(duration);
    return curve;
}

float Curve::Number(const Node& node, std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12px" fails, and so do "inf" and "nan", which
    // `from_chars` itself accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        node.Fail(fmt::format("expected a number, not '{}'", text));
    }
    return number;
}

Curve::ValueReader Curve::ColorChannel(int channel) {
    return [channel](const Node& node, std::string_view text) {
        const auto color = Color::Parse(text);
        if (!color) node.Fail(fmt::format("expected a colour, not '{}'", text));
        return std::array{color->r, color->g, color->b, color->a}.at(channel);
    };
}

void Curve::FitSlopes(float duration) {
    // With one or two keys the slopes stay 0, so a smooth pair starts and arrives at rest.
    if (keys_.size() < 3) return;
    const auto rise = [this](std::size_t to) {
        return (keys_[to].value - keys_[to - 1].value) / (keys_[to].time - keys_[to - 1].time);
    };
    const std::size_t last = keys_.size() - 1;
    for (std::size_t i = 1; i < last; ++i) keys_[i].slope = SlopeBetween(rise(i), rise(i + 1));

    // A curve that ends where it began is a cycle, and must not hesitate at the seam.
    if (keys_[0].time == 0 && keys_[last].time == duration && keys_[0].value == keys_[last].value) {
        // The last interval leads into the seam and the first leads out of it, so both ends share
        // one slope.
        keys_[0].slope = keys_[last].slope = SlopeBetween(rise(last), rise(1));
    }
}

float Curve::At(float time) const {
    // Finds the first key strictly later than `time`. Exactly on a key, that key is already
    // `from`, so a step jumps at its own moment and not after it.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& from = *(next - 1);
    if (next == keys_.end()) return from.value;

    const Key& to = *next;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    switch (to.ease) {
        case KeyEase::Step:
            return from.value;
        case KeyEase::Linear:
            return Lerp(from.value, to.value, t);
        case KeyEase::In:
            return Lerp(from.value, to.value, t * t);
        case KeyEase::Out:
            return Lerp(from.value, to.value, 1 - rest * rest);
        case KeyEase::Smooth:
            break;
    }
    // A cubic Hermite curve: smoothstep plus a term for the slopes that vanishes at both keys.
    // From 0 to 10 in one second with slopes 10 and 0, halfway gives 5 + 0.25 * 5 = 6.25.
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + span * t * rest * (from.slope * rest - to.slope * t);
}

}  // namespace vantry
