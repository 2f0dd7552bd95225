/*
 * Keeps one event per phase in a service; OnFrame adds to it and RunPhase calls it.
 */
#include "engine/core/frame.h"

#include <array>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace vantry {
namespace {

struct Hooks {
    // Commit must stay the last phase, since its value 7 sizes the array at 8.
    std::array<Event<>, static_cast<std::size_t>(Phase::Commit) + 1> byPhase;
};

Event<>& HooksOf(Phase phase) {
    return Service<Hooks>().byPhase[static_cast<std::size_t>(phase)];
}

}  // namespace

Subscription OnFrame(Phase phase, Action callback) {
    return HooksOf(phase).Add(std::move(callback));
}

void RunPhase(Phase phase) {
    HooksOf(phase)();
}

}  // namespace vantry
