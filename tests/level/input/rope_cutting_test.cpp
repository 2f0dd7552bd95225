/*
 * Hangs a chest from a rope and checks which gestures cut it: a tap in place and strokes of the
 * slicer. The fixture opens the level and picks a point on the rope, and Cuts runs a gesture and
 * judges it by the chest's height.
 */
#include "engine/render/camera.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_root.h"
#include "level/input/finger_slicer.h"
#include "level/ropes/rope_node.h"
#include "support/level_test.h"

namespace vantry {
namespace {

class RopeCutting : public LevelTest {
protected:
    RopeCutting() {
        OpenLevel("OpenChest", R"(
            #########
            #...#.1.#
            #...#.1.#
            #...#.1.#
            #...#.1.#
            #...#.C.#
            #...#...#
            #...#...#
            #...#...#
            #.H.#...#
            #########)");
        pilot->Wait(1);
        const std::vector<RopeNode*> nodes = player->Level().GetComponentsInChildren<RopeNode>();
        // The middle node is the target, read after a second in which the rope can come to rest.
        onRope = nodes.at(nodes.size() / 2)->Object().Position();
    }

    /// Whether the chest falls after `gesture`.
    bool Cuts(const Action& gesture) {
        const SceneObject& chest = Find<Body>("chest").Object();
        const float before = chest.Position().y;
        gesture();
        pilot->Wait(1);
        // The margin keeps a slight sway of the hanging chest from counting as a fall.
        return chest.Position().y < before - 0.5f;
    }

    Vec2 onRope{};
};

TEST_F(RopeCutting, APressThatDoesNotMoveCuts) {
    EXPECT_TRUE(Cuts([&] { pilot->Tap(Camera::Main()->WorldToScreen(onRope)); }));
}

TEST_F(RopeCutting, TheSlicerCutsOnlyOnceActivatedAndNotOnItsWayToTheFinger) {
    FingerSlicer& slicer = *GameManager::instance->Root->slicer;
    const Vec2 left = onRope - Vec2(1, 0), right = onRope + Vec2(1, 0);
    slicer.MoveTo(left);
    slicer.StartSlicing();
    EXPECT_FALSE(Cuts([&] { slicer.MoveTo(right); }));
    slicer.Activate();
    // Passing false moves the slicer without cutting and brings it back to the left for the last
    // stroke. The stroke that cuts has to come last, as the earlier checks need a whole rope.
    EXPECT_FALSE(Cuts([&] { slicer.MoveTo(left, false); }));
    EXPECT_TRUE(Cuts([&] { slicer.MoveTo(right); }));
}

}  // namespace
}  // namespace vantry
