/*
 * Pulls pins in a small level and checks where they end up and when they leave the list of key
 * pins. The keys are `a`, which runs into `b`, and `c`, which slides freely; `b` is no key, so
 * pulling it leaves the count alone.
 */
#include "level/input/stick_barrier.h"

#include "level/flow/map_level_manager.h"
#include "support/level_test.h"

namespace vantry {
namespace {

class PinTest : public LevelTest {
protected:
    /// The ring of `a` lies behind `b`, and `c` is free.
    PinTest() {
        OpenLevel("Kill", R"(
            ..b..........
            ..b..aaaa#...
            ..b..........
            ..#......cccc
            #...#........
            #...#........
            #.H.#........
            #####........)",
                  "pins: {c: {slide: 1}}\nkeys: [a, c]");
    }
    static std::size_t KeyPins() { return MapLevelManager::Instance->lstAllStick.size(); }
};

TEST_F(PinTest, ABlockedPinSlidesBackAndCountsUntilItHasLeftTheView) {
    auto& pin = Find<StickBarrier>("pin_a");
    const Vec2 start = pin.Object().Position();
    // A tenth of a second catches the pin on its way, before it has slid back to its start.
    Play("a, 0.1s");
    EXPECT_LT(pin.Object().Position().x, start.x);
    pilot->Wait(3);
    EXPECT_NEAR(pin.Object().Position().x, start.x, 0.01);
    EXPECT_FALSE(pin.beginMove || pin.moveBack);
    EXPECT_EQ(KeyPins(), 2u);

    Play("b, a");
    EXPECT_FALSE(pin.Object().ActiveSelf());
    EXPECT_EQ(KeyPins(), 1u);
}

TEST_F(PinTest, AFreePinStopsCountingAtOnceAndGoesOutAndBack) {
    auto& pin = Find<StickBarrier>("pin_c");
    const Vec2 start = pin.Object().Position();
    Play("c, 0.1s");
    EXPECT_EQ(KeyPins(), 1u);

    Play("c");  // Touched while it moves, it goes on.
    // The level gives this pin a slide of 1, which is one cell, so it ends a cell to the right; a
    // second touch that turned it round would leave it at its start.
    EXPECT_NEAR(pin.Object().Position().x, start.x + LevelGrid::kCellSize, 0.01);
    Play("c");
    EXPECT_NEAR(pin.Object().Position().x, start.x, 0.01);
}

}  // namespace
}  // namespace vantry
