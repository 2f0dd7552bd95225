#include "level/hazards/movement_platform.h"

#include "engine/async/wait.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"

namespace vantry {
namespace {

/// Within this of an end the pause begins; the platform stops a little nearer, so that it surely has.
constexpr float kArrived = 0.1f;
constexpr float kStopped = 0.09f;

}  // namespace

void MovementPlatform::Describe(Fields& fields) {
    fields("rig", rig);
    fields("moveSpeed", moveSpeed);
    fields("vPosStart", vPosStart);
    fields("vPosEnd", vPosEnd);
    fields("waitTime", waitTime);
}

void MovementPlatform::Moving() {
    if (moveSpeed == 0) return;
    const float toEnd = glm::distance(Object().LocalPosition(), vPosEnd);
    if (toEnd <= kArrived) {
        StartRoutine(IeWaitToMove(true));
    } else if (glm::distance(Object().LocalPosition(), vPosStart) <= kArrived) {
        StartRoutine(IeWaitToMove(false));
    }

    if (!isMoveToEndPos && toEnd <= kStopped) return;
    // Never past the target, or it would shake its load while it waits there.
    const Vec2 target = isMoveToEndPos ? vPosStart : vPosEnd;
    rig->MovePosition(MoveTowards(Object().Position(), target, moveSpeed * Time::kFixedDelta));
}

Routine MovementPlatform::IeWaitToMove(bool back) {
    co_await Seconds(waitTime);
    isMoveToEndPos = back;
}

}  // namespace vantry
