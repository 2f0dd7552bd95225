/*
 * Builds small widget trees from text, runs frames so that layout settles, and compares the
 * resulting screen rectangles or painted pixels with figures worked out by hand. The canvas is
 * designed for 1080 by 1920, the size the fixture starts with, so there one unit is one pixel.
 * Smaller screens scale the units down.
 */
#include "engine/core/screen.h"
#include "engine/scene/instantiate.h"
#include "engine/widgets/label.h"
#include "engine/widgets/ui_rect.h"
#include "support/engine_test.h"
#include "support/screenshot.h"

namespace vantry {
namespace {

class WidgetLayoutTest : public EngineTest {
protected:
    WidgetLayoutTest() { Screen::Resize({1080, 1920}); }

    void Show(const std::string& children) {
        canvas = Build("Canvas: {}\nchildren:\n" + children);
        RunFrames(1);
    }

    /// Left, bottom, right and top on the screen, in whole pixels.
    std::vector<long> EdgesOf(const std::string& name) const {
        const auto [min, max] = WorldRectOf(*canvas->Find(name));
        return {std::lround(min.x), std::lround(min.y), std::lround(max.x), std::lround(max.y)};
    }

    using Edges = std::vector<long>;
    Ref<SceneObject> canvas;
};

TEST_F(WidgetLayoutTest, AnchorsFollowTheWindowUntilItIsWiderThanThreeToFour) {
    Show(R"(
  - {name: corner, position: [-100, -100], UiRect: {anchor: top-right, size: 100}}
  - {name: group, children: [{name: dim, UiRect: {anchor: screen}}, {name: inset, UiRect: {anchor: fill, size: -40}}]})");
    // The scale is the smaller of width / 1080 and height / 1920, which is 0.5 in these three
    // cases. At 2000 by 960 the canvas stays 720 wide and centred, from 640 to 1360; the corner's
    // centre lies 50 pixels inside its right edge, at 1310, giving 1285 to 1335. The screen anchor
    // ignores that limit and covers the whole window.
    const struct {
        Vec2 screen;
        Edges corner, inset;
    } cases[] = {
        {{540, 1200}, {465, 1125, 515, 1175}, {10, 10, 530, 1190}},
        {{720, 960}, {645, 885, 695, 935}, {10, 10, 710, 950}},
        {{2000, 960}, {1285, 885, 1335, 935}, {650, 10, 1350, 950}},
    };
    for (const auto& [screen, corner, inset] : cases) {
        Screen::Resize(screen);
        RunFrames(1);
        EXPECT_EQ(EdgesOf("corner"), corner);
        EXPECT_EQ(EdgesOf("inset"), inset);
        EXPECT_EQ(EdgesOf("dim"), (Edges{0, 0, std::lround(screen.x), std::lround(screen.y)}));
    }
}

TEST_F(WidgetLayoutTest, AMovedRectangleStaysMovedAndItsCloneLiesOnIt) {
    Show("  - {name: a, position: [0, -50], UiRect: {anchor: top, size: 100}}");
    SceneObject& a = *canvas->Find("a");
    // Moves the object itself, not its rectangle. The anchored position has to take up the 30, or
    // the next layout would put it back.
    a.SetLocalPosition(a.LocalPosition() + Vec2(30, 0));
    Instantiate(a, {.parent = canvas.Get()}).SetName("b");
    RunFrames(2);
    EXPECT_EQ(a.Require<UiRect>().AnchoredPosition(), Vec2(30, -50));
    EXPECT_EQ(EdgesOf("b"), (Edges{520, 1820, 620, 1920}));
}

TEST_F(WidgetLayoutTest, ARowSharesWhatIsLeftAndSkipsHiddenChildren) {
    Show(R"(
  - UiRect: {anchor: bottom-left, pivot: 0, size: [640, 120]}
    RowLayout: {spacing: 10, padding: 10}
    children:
      - {name: fixed, UiRect: {size: [200, 40]}}
      - {active: false, UiRect: {size: 500}}
      - {name: one, UiRect: {size: 20}, LayoutElement: {flexibleWidth: 1, flexibleHeight: 1}}
      - {UiRect: {size: 500}, LayoutElement: {ignoreLayout: true}}
      - {name: three, UiRect: {size: 20}, LayoutElement: {flexibleWidth: 3}})");
    RunFrames(2);
    // Of 640, padding takes 20, two gaps take 20 and the fixed child 200. The remaining 400 is
    // split 1 to 3 into 100 and 300, and the flexible children's own width of 20 is not added. The
    // hidden and ignored children use neither width nor gap. Without flexibleHeight a child keeps
    // its height and is centred: 40 high lies at 40 to 80.
    EXPECT_EQ(EdgesOf("fixed"), (Edges{10, 40, 210, 80}));
    EXPECT_EQ(EdgesOf("one"), (Edges{220, 10, 320, 110}));
    EXPECT_EQ(EdgesOf("three"), (Edges{330, 50, 630, 70}));
}

TEST_F(WidgetLayoutTest, NestedGroupsFitTheirContentInOneFrame) {
    Show(R"(
  - name: column
    UiRect: {anchor: top-left, pivot: [0, 1], size: [210, 0]}
    ColumnLayout: {spacing: 5, fitContent: true}
    children:
      - {name: head, UiRect: {size: [210, 15]}}
      - UiRect: {size: [210, 0]}
        GridLayout: {columns: 2, cellSize: 100, spacing: 10, fitContent: true}
        children: [{UiRect: {}}, {name: second, UiRect: {}}, {name: third, UiRect: {}}])");
    // Both groups start with no height, so the grid must be measured before the column. Three
    // cells in two columns make two rows, 100 + 10 + 100 = 210; with the head's 15 and the gap of
    // 5 that is 230, and 1920 - 230 = 1690.
    EXPECT_EQ(EdgesOf("column"), (Edges{0, 1690, 210, 1920}));
    EXPECT_EQ(EdgesOf("head"), (Edges{0, 1905, 210, 1920}));
    EXPECT_EQ(EdgesOf("second"), (Edges{110, 1800, 210, 1900}));
    EXPECT_EQ(EdgesOf("third"), (Edges{0, 1690, 100, 1790}));
}

TEST_F(WidgetLayoutTest, ALabelShrinksWhenItsTextGrows) {
    Show("  - {name: label, UiRect: {size: [300, 80]}, Label: {text: OK, size: 60, wrap: false}}");
    Label& label = canvas->Find("label")->Require<Label>();
    EXPECT_EQ(label.Layout().FontSize(), 60);
    label.text = "CONGRATULATIONS";
    // No frame has run since the text changed, so Layout itself must notice it. With wrapping off,
    // shrinking is the way left to fit.
    EXPECT_LT(label.Layout().FontSize(), 60);
    EXPECT_TRUE(label.Layout().Fits());
}

TEST_F(WidgetLayoutTest, PaintsBySortingOrderThroughMasksFillsAndGroups) {
    Screen::Resize({108, 192});
    Show(R"(
  - Canvas: {sortingOrder: 10}
    CanvasGroup: {alpha: 0.5}
    children: [{UiRect: {anchor: fill-top, size: [0, 400]}, Image: {color: "#fff"}}]
  - {Image: {color: "#000"}}
  - {UiRect: {anchor: fill-bottom, size: [0, 400]}, Image: {color: "#0f0", fillAmount: 0.25, fillOrigin: Right}}
  - {UiRect: {size: 200}, ClipMask: {}, children: [{UiRect: {size: 800}, Image: {color: "#f00"}}]})");
    // One unit is 0.1 pixel here. The first canvas is listed before the black picture but sorts
    // above it, so half-transparent white gives grey. The green fill covers the right quarter,
    // from x = 81. The mask leaves red from y = 86 to 106, so 120 is black although the red
    // picture reaches 136.
    const Bitmap picture = CaptureScene();
    EXPECT_TRUE(LooksLike(PixelAt(picture, {54, 185}), {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(LooksLike(PixelAt(picture, {100, 10}), {0, 1, 0}));
    EXPECT_TRUE(LooksLike(PixelAt(picture, {70, 10}), Color::Black()));
    EXPECT_TRUE(LooksLike(PixelAt(picture, {54, 96}), {1, 0, 0}));
    EXPECT_TRUE(LooksLike(PixelAt(picture, {54, 120}), Color::Black()));
}

}  // namespace
}  // namespace vantry
