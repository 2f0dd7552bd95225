/*
 * Renders small scenes offscreen and compares single pixels with the colours expected there.
 * Scenes come from Build, or from a Sheet, a renderer whose painting is a function given by the
 * test. ExpectColors captures the scene once and finds each pixel through the main camera, so its
 * positions are in world units. The last tests use a Display of their own, to capture repeatedly
 * or to read its statistics.
 */
#include "engine/render/display.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"
#include "support/screenshot.h"

namespace vantry {
namespace {

constexpr Color kBlack = Color::Black();
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

/// Paints whatever a test asks, in screen pixels.
struct Sheet final : Renderer {
    bool IsScreenSpace() const override { return true; }
    Camera* ScreenCamera() const override { return camera; }
    void Draw(DrawList& list) override { paint(list); }

    Camera* camera = nullptr;
    std::function<void(DrawList&)> paint;
};

class DisplayTest : public EngineTest {
protected:
    DisplayTest() {
        Screen::Resize({270, 480});
        // Black is therefore the colour expected wherever nothing was painted.
        Build("{tag: MainCamera, Camera: {clearColor: '#000'}}");
        // A blue square of one world unit with a red top left third, so that flips, slices and
        // tiles can be told apart by where the red appears.
        WriteAsset("art/test.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 30" data-unit="30"
            data-border="10"><path d="M0 0h30v30H0z" fill="#00f"/><path d="M0 0h10v10H0z" fill="#f00"/></svg>)");
    }

    // Paint runs only when the scene is drawn, so whatever it captures by reference must live
    // until then. The sheet is returned for the test to set its order or camera.
    static Sheet& AddSheet(std::function<void(DrawList&)> paint) {
        Sheet& sheet = SceneObject::Create("sheet").AddComponent<Sheet>();
        sheet.paint = std::move(paint);
        return sheet;
    }

    // Sheets paint in pixels; this lets them be placed in world units, as the main camera sees
    // them.
    static Rect OnScreen(const Rect& world) { return Camera::Main()->View().Bounds(world); }

    /// Checks the colours at world positions.
    static void ExpectColors(std::initializer_list<std::pair<Vec2, Color>> expected) {
        const Bitmap shot = CaptureScene();
        for (const auto& [position, color] : expected) {
            const Color seen = PixelAt(shot, Camera::Main()->WorldToScreen(position));
            EXPECT_TRUE(LooksLike(seen, color))
                << fmt::format("at {}, {}: {} {} {}", position.x, position.y, seen.r, seen.g, seen.b);
        }
    }
};

TEST_F(DisplayTest, PaintsByCameraThenSortingOrderThenHierarchy) {
    // Leaves layer 5 to the upper camera alone.
    Camera::Main()->cullingMask = LayerMask::Only(0);
    Camera& upper = Build("Camera: {depth: 1, cullingMask: [5]}").Require<Camera>();
    // Belongs to no camera and so paints after all of them: green covers the upper camera's blue
    // at y = 2.5 in spite of the order -9.
    AddSheet([](DrawList& list) { list.FillRect(OnScreen({{-3, 2}, {3, 3}}), kGreen); }).sortingOrder = -9;
    AddSheet([](DrawList& list) { list.FillRect(OnScreen({{-3, 1}, {3, 3}}), kBlue); }).camera = &upper;
    // All sprites but one are tinted black. At the centre the untinted one wins over its equal in
    // size because it comes later in the hierarchy, and the inactive one does not count. Order 1
    // beats both at y = -1. The sprite at y = -3 shows in spite of its order -1, since its camera
    // paints later, and for the same reason order 99 loses to the upper camera's sheet at y = 1.5.
    Build(R"(
children:
  - {position: [0, -1], SpriteRenderer: {sprite: test, color: '#000', sortingOrder: 1}}
  - {position: [0, -3], layer: 5, SpriteRenderer: {sprite: test, color: '#000', sortingOrder: -1}}
  - SpriteRenderer: {sprite: test, size: [9, 9], color: '#000'}
  - SpriteRenderer: {sprite: test, size: [9, 9]}
  - {active: false, SpriteRenderer: {sprite: test, color: '#000', sortingOrder: 2}}
  - {position: [0, 1.5], SpriteRenderer: {sprite: test, color: '#000', sortingOrder: 99}})");

    ExpectColors({{{0, 0}, kBlue}, {{0, -1}, kBlack}, {{0, -3}, kBlack}, {{0, 1.5f}, kBlue}, {{0, 2.5f}, kGreen}});
}

TEST_F(DisplayTest, SpritesFlipSliceAndTile) {
    Build(R"(
children:
  - {position: [-2, 4], SpriteRenderer: {sprite: test}}
  - {position: [2, 4], SpriteRenderer: {sprite: test, flipX: true, flipY: true}}
  - {position: [0, 1], SpriteRenderer: {sprite: test, drawMode: Sliced, size: [6, 2]}}
  - {position: [0, -2], SpriteRenderer: {sprite: test, drawMode: Tiled, size: [2.5, 2]}})");

    // The sliced sprite spans x from -3 to 3 and keeps its red corner a third of a unit wide,
    // ending at -2.67; plain stretching would have made it 2 units wide and turned x = -2.5 red.
    // The tiled one starts at x = -1.25 with tiles of one unit, so its third tile begins at 0.75,
    // with 0.9 in its red part, and is cut off at 1.25, leaving 1.4 black.
    ExpectColors({{{-2.35f, 4.35f}, kRed},
                  {{-2.35f, 3.65f}, kBlue},
                  {{2.35f, 3.65f}, kRed},
                  {{-2.85f, 1.85f}, kRed},
                  {{-2.5f, 1.85f}, kBlue},
                  {{0.9f, -2.15f}, kRed},
                  {{0.9f, -1.15f}, kRed},
                  {{0.4f, -1.15f}, kBlue},
                  {{1.4f, -1.5f}, kBlack}});
}

TEST_F(DisplayTest, BlendsTintsAndClipsAndAFailingRendererSpoilsNothing) {
    // Fails with an empty clip and a black tint still set. If either carried over, the next sheet
    // would paint nothing or only black.
    AddSheet([](DrawList& list) {
        list.PushClip({});
        list.SetTint(kBlack);
        throw std::runtime_error("torn");
    });
    AddSheet([](DrawList& list) {
        list.FillRect(OnScreen({{-3, -3}, {3, 3}}), kRed);
        list.PushClip(OnScreen({{-3, 0}, {3, 3}}));
        // Clips nest: what remains is where both overlap, x and y from 0 to 3. Green is added to
        // red only there, which makes yellow at (1, 1).
        list.PushClip(OnScreen({{0, -3}, {3, 3}}));
        list.SetBlend(Blend::Additive);
        list.FillRect(OnScreen({{-3, -3}, {3, 3}}), kGreen);
        // Returns to the first clip, so that the strip at x = -2.5 can be painted again.
        list.PopClip();
        list.SetBlend(Blend::Normal);
        list.SetTint(Color::White().WithAlpha(0.5f));
        // Half of blue over red gives (0.5, 0, 0.5).
        list.FillRect(OnScreen({{-3, -3}, {-2, 3}}), kBlue);
    });

    const LogCapture log;
    ExpectColors({{{1, 1}, {1, 1, 0}}, {{1, -1}, kRed}, {{-1, 1}, kRed}, {{-2.5f, 1}, {0.5f, 0, 0.5f}}});
    EXPECT_EQ(TakeEscapedExceptions(), 1);
}

TEST_F(DisplayTest, DropsOfAKindMergeIntoOneBody) {
    Build("LiquidSurface: {kind: ink, radius: 0.2, fill: '#00f', rim: '#0f0', bubbles: '#0000'}");
    const auto drop = [](const char* kind, float x, float y) -> SceneObject& {
        return Build(fmt::format("{{position: [{}, {}], LiquidDrop: {{kind: {}}}}}", x, y, kind));
    };
    // Eight drops 0.4 apart. The point (0, 0) is 0.28 from the nearest centres, more than the
    // radius of 0.2, so it is blue only if neighbouring drops merge.
    for (const float x : {-0.6f, -0.2f, 0.2f, 0.6f}) {
        for (const float y : {-0.2f, 0.2f}) drop("ink", x, y);
    }
    // A drop very far away must not affect the body; the next two, inactive or of a kind without a
    // surface, must not show.
    drop("ink", 0, -1e6f);
    drop("ink", 2, 0).SetActive(false);
    drop("oil", -2, 0);

    ExpectColors({{{0, 0}, kBlue},
                  {{0.4f, 0}, kBlue},
                  {{0, 0.52f}, kGreen},
                  {{0, 0.8f}, kBlack},
                  {{2, 0}, kBlack},
                  {{-2, 0}, kBlack}});
}

TEST_F(DisplayTest, AGasIsOneSoftCloud) {
    Build("LiquidSurface: {kind: fog, radius: 0.2, fill: '#0f0', soft: true}");
    for (const float x : {-0.6f, -0.2f, 0.2f, 0.6f}) {
        for (const float y : {-0.2f, 0.2f})
            Build(fmt::format("{{position: [{}, {}], LiquidDrop: {{kind: fog}}}}", x, y));
    }
    const Bitmap shot = CaptureScene();
    // A soft surface has no fixed colour to compare with, so the points inside only need to be
    // clearly green, with next to no red or blue.
    for (const Vec2 inside : {Vec2(0, 0), Vec2(0.4f, 0), Vec2(-0.4f, 0.2f)}) {
        const Color seen = PixelAt(shot, Camera::Main()->WorldToScreen(inside));
        EXPECT_GT(seen.g, 0.5f) << inside.x << ", " << inside.y;
        EXPECT_LT(std::max(seen.r, seen.b), 0.05f);
    }
    for (const Vec2 outside : {Vec2(0, 2), Vec2(2.5f, 0), Vec2(-2.5f, -1)}) {
        EXPECT_TRUE(LooksLike(PixelAt(shot, Camera::Main()->WorldToScreen(outside)), kBlack));
    }
}

TEST_F(DisplayTest, ShapesOverTheScreensEdgeAreCutToIt) {
    const Vec2 size = Screen::Size();
    AddSheet([&](DrawList& list) {
        list.FillRect({{-500, -500}, {size.x / 2, size.y + 500}}, kRed);
        list.FillRect({{size.x / 2, -300}, {size.x + 300, size.y / 2}}, kGreen);
    });
    const Bitmap shot = CaptureScene();
    // Pixels on both sides of each border: with a width of 270 the colours meet at 135, so column
    // 134 is red and 135 is green. The corner that neither rectangle reaches stays black.
    for (const auto& [position, color] :
         std::initializer_list<std::pair<Vec2, Color>>{{{0, 0}, kRed},
                                                       {{0, size.y - 1}, kRed},
                                                       {{size.x / 2 - 1, size.y / 2}, kRed},
                                                       {{size.x - 1, 0}, kGreen},
                                                       {{size.x / 2, size.y / 2 - 1}, kGreen},
                                                       {{size.x - 1, size.y - 1}, kBlack}}) {
        EXPECT_TRUE(LooksLike(PixelAt(shot, position), color)) << position.x << ", " << position.y;
    }
}

TEST_F(DisplayTest, ALargePieceThatHoldsStillPaintsTheSameFromItsPicture) {
    const Vec2 size = Screen::Size();
    // Not const, and captured by reference, so that changing it below changes what the sheet
    // paints.
    Color wall{0.2f, 0.4f, 0.8f, 0.5f};
    // Many overlapping, half-clear tiles, some over the screen's edge.
    AddSheet([&](DrawList& list) {
        for (int i = 0; i < 120; ++i) {
            // Columns are 27 pixels apart and rows about 53, while a tile is 45 by 80, so
            // neighbours overlap. Starting at -20 puts the first ones over the edge.
            const Vec2 corner(i % 12 * size.x / 10 - 20, i / 12 * size.y / 9 - 20);
            list.FillRect({corner, corner + size / 6.f}, wall);
            list.FillCircle(corner, 6, wall);
        }
    });
    AddSheet([](DrawList& list) { list.FillRect({{30, 30}, {60, 60}}, kRed); }).sortingOrder = -1;
    Display display({.title = "test", .size = size, .offscreen = true});
    const Bitmap drawn = display.Capture();
    // Taken from the same Display with nothing changed in between, so it can reuse what the first
    // capture left.
    const Bitmap fromPicture = display.Capture();
    ASSERT_EQ(drawn.pixels.size(), fromPicture.pixels.size());
    int differing = 0;
    for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
        for (const int shift : {0, 8, 16}) {
            const int difference = int(drawn.pixels[i] >> shift & 0xFF) - int(fromPicture.pixels[i] >> shift & 0xFF);
            // Compares three channels of 8 bits and allows a difference of 2 for rounding.
            if (std::abs(difference) > 2) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);

    // A change shows at once.
    wall = kGreen;
    EXPECT_TRUE(LooksLike(PixelAt(display.Capture(), size / 2.f), kGreen));
}

TEST_F(DisplayTest, AMixedSceneIsOneDrawCall) {
    for (int i = 0; i < 20; ++i) {
        Build(
            "{SpriteRenderer: {sprite: test}, LineRenderer: {points: [[0, 0], [1, 1]]}, "
            "ParticleEffect: {burst: 3, blend: Additive}}");
    }
    // Gives the effects time to emit their bursts before anything is drawn.
    RunFrames(2);
    Display display({.title = "test", .offscreen = true});
    display.Draw();
    EXPECT_EQ(display.Stats().drawCalls, 1);
    // Makes sure that the single call really holds the sprites, lines and particles.
    EXPECT_GT(display.Stats().triangles, 200);
    EXPECT_THROW(display.SaveScreenshot("/no/such/folder/shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace vantry
