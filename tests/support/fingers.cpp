/*
 * Posts pointer events and runs frames until the input queue is empty, so a gesture has been
 * delivered by the time its call returns.
 */
#include "support/fingers.h"

#include "engine/widgets/interface.h"

namespace vantry {

void FingerTest::Deliver(InputEvent event) {
    Service<Input>().Post(std::move(event));
    while (Service<Input>().HasPendingEvents()) RunFrames(1);
}

void FingerTest::Tap(Vec2 position) {
    Press(position);
    Lift(position);
}

void FingerTest::Tap(const SceneObject& object) {
    const Ref<const SceneObject> target = object;
    RunFrames(1);  // What has just appeared is not laid out yet.
    const auto position = Service<Interface>().TapPositionOf(*target);
    ASSERT_TRUE(position) << target->Path() << " cannot be tapped";
    Tap(*position);
}

void FingerTest::Swipe(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // The last move lands on `to`: four frames from x = 0 to 8 move to 2, 4, 6 and 8.
    for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / frames));
    Lift(to);
}

}  // namespace vantry
