/*
 * Keeps the run's clocks in one service, whose time moves only in BeginFrame. That call limits the
 * elapsed seconds, advances the scaled and unscaled clocks and adds the scaled part to a balance.
 * NextPhysicsStep must then be called until it returns false, and takes one fixed step off the
 * balance each time. Dates come from the system clock, unless the environment sets one, which then
 * moves on with unscaled time.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <optional>

#include "engine/core/environment.h"
#include "engine/core/service.h"

namespace vantry::Time {
namespace {

using std::chrono::milliseconds;

struct Clock {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    std::atomic<double> unscaledNow = 0;  // Workers read the date.
    // Game time not yet spent on physics steps. What is left after the last step carries over to
    // the next frame.
    double unsimulated = 0;
    bool inPhysicsStep = false;
    std::int64_t frame = 0;
};

std::optional<DateTime> PretendedDate() {
    const auto* environment = FindService<Environment>();
    if (!environment || !environment->date) return std::nullopt;
    // Looked up, not made on demand: any thread may ask for the date, but only the main thread may
    // make services.
    const auto* clock = FindService<Clock>();
    const std::chrono::duration<double> elapsed(clock ? clock->unscaledNow.load() : 0);
    return *environment->date + std::chrono::floor<milliseconds>(elapsed);
}

}  // namespace

float Delta() {
    const Clock& clock = Service<Clock>();
    return clock.inPhysicsStep ? kFixedDelta : clock.delta;
}

float UnscaledDelta() {
    return Service<Clock>().unscaledDelta;
}
double Now() {
    return Service<Clock>().now;
}
double UnscaledNow() {
    return Service<Clock>().unscaledNow;
}
float Scale() {
    return Service<Clock>().scale;
}
void SetScale(float scale) {
    Service<Clock>().scale = std::max(scale, 0.0f);
}
std::int64_t FrameCount() {
    return Service<Clock>().frame;
}
float StepFraction() {
    return Clamp01(static_cast<float>(Service<Clock>().unsimulated / kFixedDelta));
}

UtcTime UtcNow() {
    // A pretended date is in no time zone, so that a run repeats on any machine.
    if (const auto date = PretendedDate()) return UtcTime(date->time_since_epoch());
    return std::chrono::floor<milliseconds>(std::chrono::system_clock::now());
}

DateTime LocalNow() {
    if (const auto date = PretendedDate()) return *date;
    const UtcTime now = UtcNow();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset belongs to this very instant, so it includes daylight saving.
    return DateTime(now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

void BeginFrame(float seconds) {
    Clock& clock = Service<Clock>();
    ++clock.frame;
    // A stall of 2 seconds counts as 0.1, and a negative time as 0.
    clock.unscaledDelta = std::clamp(seconds, 0.0f, kLongestFrame);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    clock.unsimulated += clock.delta;
}

// With 0.05 seconds in the balance, two calls return true and the third false, leaving 0.01, which
// StepFraction gives as one half. The call that returns false also switches Delta back to the
// frame's own step.
bool NextPhysicsStep() {
    Clock& clock = Service<Clock>();
    clock.inPhysicsStep = clock.unsimulated >= kFixedDelta;
    if (clock.inPhysicsStep) clock.unsimulated -= kFixedDelta;
    return clock.inPhysicsStep;
}

}  // namespace vantry::Time
