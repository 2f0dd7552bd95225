/*
 * Checks how Camera fits its frame to screens of different shapes and how ViewExit reports an
 * object leaving that frame. Both tests resize the screen while the scene stays as it is.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace vantry {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ShowsTheWholeFrameOnEveryScreen) {
    Build("{Camera: {}}");
    Build("{tag: MainCamera, position: [10, 20], Camera: {orthographicSize: 8}}");
    // Size 8 stands for a frame 9 wide and 16 high. At 450x1000 a half height of 8 would show only
    // 3.6 to each side, so the width is held at 4.5 and the half height grows to 10, giving 20 +
    // 10 = 30. Wider screens keep 8 and gain width: 8 * 1600 / 800 = 16.
    const std::pair<Vec2, Vec2> topRights[] = {
        {{540, 960}, {14.5f, 28}}, {{450, 1000}, {14.5f, 30}}, {{600, 800}, {16, 28}}, {{1600, 800}, {26, 28}}};
    for (const auto& [screen, corner] : topRights) {
        Screen::Resize(screen);
        EXPECT_LT(glm::distance(Camera::Main()->ScreenToWorld(screen), corner), 1e-3f) << screen.x;
        EXPECT_LT(glm::distance(Camera::Main()->WorldToScreen({10, 20}), screen / 2.f), 1e-2f);
    }
    Camera::Main()->Object().DestroyNow();
    // The untagged camera still exists but does not take over.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, LeavingTheViewHappensOnceAndAtTheSamePlaceInAnyWindow) {
    Build("{Camera: {}}");
    // Stands where the bar leaves, but shows only layer 5, which the bar is not given, so it must
    // not delay the exit.
    Build("{position: [6, 0], Camera: {cullingMask: [5]}}");
    SceneObject& bar = Build("{SpriteRenderer: {size: [2, 0.2]}}");
    for (const Vec2 screen : {Vec2(450, 1000), Vec2(2000, 800)}) {
        Screen::Resize(screen);
        ViewExit exit;
        std::vector<float> exits;
        // Starts outside the frame, which must not count as leaving it. Steps of 0.25 are exact in
        // a float, so 5.75 can be compared directly; there the bar's left edge is at 4.75.
        for (float x = -9; x < 9; x += 0.25f) {
            bar.SetPosition({x, 0});
            if (exit.Happened(bar.Require<Renderer>())) exits.push_back(x);
        }
        EXPECT_THAT(exits, testing::ElementsAre(5.75f));
    }
}

}  // namespace
}  // namespace vantry
