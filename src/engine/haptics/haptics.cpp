/*
 * Turns lists of [seconds, low, high] into patterns and plays each as a routine that raises a
 * motor event for every step. The switch, the running routine and both events share one service,
 * so starting a pattern puts its routine in the place of the last one.
 */
#include "engine/haptics/haptics.h"

#include <algorithm>

#include "engine/async/task.h"
#include "engine/core/assets.h"
#include "engine/core/enum_names.h"
#include "engine/core/service.h"

namespace vantry::Haptics {
namespace {

struct State {
    bool active = true;
    ScopedSubscription playing;
    Event<const HapticPattern&> started;
    Event<const HapticStep&> motors;
};

HapticPattern ReadPattern(const Node& list) {
    HapticPattern pattern;
    for (const Node& step : list.Items()) {
        const auto values = step.Items();
        if (values.size() != 3) step.Fail("expected [seconds, low, high]");
        const auto share = [&](int index) {
            return std::clamp(static_cast<float>(values[index].Number()), 0.0f, 1.0f);
        };
        // Out-of-range numbers are pulled in rather than refused: [-1, 2, 0.5] becomes no time at
        // all, with strengths 1 and 0.5.
        pattern.push_back({std::max(static_cast<float>(values[0].Number()), 0.0f), share(1), share(2)});
    }
    return pattern;
}

// The pattern is taken by value because the routine goes on after its caller has returned.
Routine PlaySteps(HapticPattern pattern) {
    for (const HapticStep& step : pattern) {
        Motors()(step);
        co_await UnscaledSeconds(step.seconds);
    }
    Motors()(HapticStep{});
}

}  // namespace

void SetActive(bool active) {
    auto& state = Service<State>();
    state.active = active;
    if (active || state.playing.IsDisposed()) return;
    state.playing.Dispose();
    // A routine stopped midway does not reach its own closing zero step, so the motors are stilled
    // here.
    state.motors(HapticStep{});
}

bool IsActive() {
    return Service<State>().active;
}

void Play(HapticPreset preset) {
    if (IsActive()) Play(ReadPattern(Assets::Document("haptics/presets")[EnumName(preset)]));
}

void Play(HapticPattern pattern) {
    if (!IsActive()) return;
    Started()(pattern);
    Service<State>().playing = Spawn(PlaySteps(std::move(pattern)));
}

HapticPattern LoadPattern(const std::string& name) {
    return ReadPattern(Assets::Document("haptics/" + name));
}

Event<const HapticPattern&>& Started() {
    return Service<State>().started;
}

Event<const HapticStep&>& Motors() {
    return Service<State>().motors;
}

}  // namespace vantry::Haptics
