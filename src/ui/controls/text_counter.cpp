/*
 * Counts a label towards a target in a routine that shows a number, waits and repeats. `value_` is
 * the number on show, while `latestTarget_` is where the count is heading, and increases and
 * decreases build on the latter.
 */
#include "ui/controls/text_counter.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/format.h"
#include "engine/widgets/label.h"

namespace vantry::Kestrune::Panelkit {
namespace {

// The sums are made in 64 bits and held to the range of int, so 2147483647 plus 1 stays
// 2147483647.
int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

void TextCounter::Describe(Fields& fields) {
    fields("format", format);
    fields("text", text);
    fields("duration", duration);
    fields("fps", fps);
}

void TextCounter::Initialize(int value) {
    latestTarget_ = value;
    Show(value);
}

void TextCounter::Jump(int value) {
    count_.Dispose();
    // A count from 0 to 100 that is interrupted at 40 by a jump to 200 goes on from 100. A jump to
    // the same target goes on from 40.
    if (latestTarget_ != value) value_ = std::exchange(latestTarget_, value);
    count_ = Spawn(*this, CountTo(value));
}

void TextCounter::Increase(int value) {
    Jump(Saturated(std::int64_t{latestTarget_} + value));
}

void TextCounter::Decrease(int value) {
    Jump(Saturated(std::int64_t{latestTarget_} - value));
}

Routine TextCounter::CountTo(int target) {
    const auto steps = static_cast<std::int64_t>(duration * static_cast<float>(fps));
    if (steps > 0) {
        const bool up = target >= value_;
        const float tick = duration / static_cast<float>(fps);
        // Division drops the remainder: 0 to 100 in 16 steps moves by 6 and reaches 96, and the
        // final `Show` supplies the rest.
        std::int64_t step = (std::int64_t{target} - value_) / steps;
        // A distance shorter than the number of steps moves by 1 and leaves the loop early.
        if (step == 0) step = up ? 1 : -1;

        for (std::int64_t i = 0; i < steps; ++i) {
            Show(Saturated(value_ + step));
            co_await Seconds(tick);
            if (up ? value_ >= target : value_ <= target) break;
        }
    }
    Show(target);
}

void TextCounter::Show(int value) {
    value_ = value;
    text->text = Format(format, value);
}

}  // namespace vantry::Kestrune::Panelkit
