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
    // A whole step each time: a start that is no whole number of steps away is crossed back and forth until the pause
    // there ends.
    const Vec2 target = isMoveToEndPos ? vPosStart : vPosEnd;
    dir = Normalized(target - Object().Position());
    rig->MovePosition(Object().Position() + dir * moveSpeed * Time::kFixedDelta);
}

Routine MovementPlatform::IeWaitToMove(bool back) {
    co_await Seconds(waitTime);
    isMoveToEndPos = back;
}

}  // namespace vantry
