/*
 * Measures scenes built from short YAML texts: bounds of colliders, rows of sprites, a sprite's
 * place in its sheet, and the edges of interface rectangles. The fixture writes one sheet, which
 * the sprite tests load by name. Expected numbers follow from the positions and sizes in each
 * scene text, so the two have to be changed together.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "foundation/util/object_bounds.h"
#include "foundation/util/sprites.h"
#include "foundation/util/ui_rects.h"
#include "support/engine_test.h"

namespace vantry {
namespace {

namespace Util = Vesk::Common::Util;

class MeasuringTest : public EngineTest {
protected:
    void SetUp() override {
        // The tile covers 160 by 160 of a sheet of 640 by 320 and starts halfway across its top
        // edge.
        WriteAsset("art/sheet.svg",
                   R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 320" width="640" height="320">
            <g id="tile" data-box="320 0 160 160"><rect x="320" width="160" height="160"/></g></svg>)");
    }
};

TEST_F(MeasuringTest, BoxesCountDisabledAndInactivePartsOnlyOnRequest) {
    const SceneObject& tree = Build(R"(
        children:
          - {position: [-9, 0], Collider3D: {size: 0}}
          - {position: [-5, 0], Collider3D: {size: 2, enabled: false}}
          - {position: [0, 0, 3], Collider3D: {size: 2}, BoxCollider: {size: 4}}
          - {position: [5, 0], active: false, Collider3D: {size: 2}}
    )");
    // Only the third child counts: 3 - 1 = 2 to 3 + 1 = 4 on z. Its BoxCollider of size 4 belongs
    // to the 2D measure below.
    EXPECT_EQ(ObjectUtils::GetColliderBounds(tree, false), (Bounds{{-1, -1, 2}, {1, 1, 4}}));
    // Now the disabled box reaches -5 - 1 = -6 and the inactive one 5 + 1 = 6. The box of size 0
    // at -9 is still left out.
    EXPECT_EQ(ObjectUtils::GetColliderBounds(tree, true), (Bounds{{-6, -1, -1}, {6, 1, 4}}));
    EXPECT_NEAR(ObjectUtils::GetCollider2DBounds(tree).Size().x, 4, 0.05);
    // With nothing to measure the result is a default Bounds.
    EXPECT_EQ(ObjectUtils::GetRendererBounds(tree), Bounds{});

    const Ref<SceneObject> some[] = {nullptr, tree.Child(0), tree.Child(3)};
    // The null entry is skipped. Measured over Component, the child at -9 does count, while the
    // one at 5 again reaches 6.
    EXPECT_EQ(ObjectUtils::GetBounds<Component>(true, {}, some), (Bounds{{-9, -1, -1}, {6, 1, 1}}));
}

TEST_F(MeasuringTest, DistributedObjectsFormRowsCentredOnTheirParent) {
    SceneObject& parent = Build("position: [10, 10]");
    for (int i = 0; i < 3; ++i) Build("SpriteRenderer: {sprite: sheet#tile}", &parent);
    // A tile is one unit wide, so gaps of 1 and 3 put centres 2 and 4 apart. Two fit in a row, and
    // the third starts a row above, in the first column and not centred.
    ObjectUtils::DistributeObjects(parent.GetComponentsInChildren<SpriteRenderer>(), parent, {1, 3}, 4);
    EXPECT_EQ(parent.Child(0).Position(), Vec2(9, 8));
    EXPECT_EQ(parent.Child(1).Position(), Vec2(11, 8));
    EXPECT_EQ(parent.Child(2).Position(), Vec2(9, 12));
}

TEST_F(MeasuringTest, ASpriteKnowsItsPlaceInItsSheet) {
    const Sprite tile("sheet#tile");
    // On x, 320 / 640 = 0.5 and 480 / 640 = 0.75. The sheet counts y downwards and the result
    // upwards, so the top half becomes 0.5 to 1.
    EXPECT_EQ(Util::LocalTextureRect(tile), (Rect{{0.5f, 0.5f}, {0.75f, 1}}));
    EXPECT_EQ(Util::ObjectSize(tile), Vec2(1));
}

TEST_F(MeasuringTest, InterfaceRectanglesAreCopiedStretchedAndRepivotedInPlace) {
    const SceneObject& panel = Build(R"(
        UiRect: {size: [400, 200]}
        children: [{position: [30, -10], UiRect: {anchor: top-left, pivot: [0, 1], size: [100, 50]}}, {scale: 2, UiRect: {}}]
    )");
    auto& first = panel.Child(0).Require<UiRect>();
    auto& second = panel.Child(1).Require<UiRect>();
    // Collects left, bottom, right and top, so one comparison covers the whole rectangle.
    const auto edges = [](const UiRect& r) {
        return Vec4(Util::MinCornerX(r), Util::MinCornerY(r), Util::MaxCornerX(r), Util::MaxCornerY(r));
    };
    // The target comes first. The panel's top left corner is (-200, 100), and the offset (30, -10)
    // puts the corner at (-170, 90). A size of 100 by 50 then ends at -70 and 40.
    Util::Copy(second, first);
    EXPECT_EQ(edges(second), Vec4(-170, 40, -70, 90));
    // Moving the pivot alone would shift the rectangle, so its position has to be adjusted to keep
    // the edges.
    Util::SetPivot(second, {1, 0.5f});
    // A null rectangle is accepted and ignored.
    Util::SetPivot(nullptr, {});
    EXPECT_EQ(edges(second), edges(first));
    Util::FullScreen(first);
    EXPECT_EQ(edges(first), Vec4(-200, -100, 200, 100));
}

TEST_F(MeasuringTest, OneOrTwoMarksLeaveTheOthersAsTheyAre) {
    std::array<Ref<Image>, 3> dark, lit;
    for (auto* row : {&dark, &lit}) {
        for (auto& image : *row) image = SceneObject::Create("mark").AddComponent<Image>();
    }
    // The order matters, since each row starts from the state the last one left. After 3 a count
    // of 1 changes nothing visible and all stay lit, but after 0 it lights just the first. A count
    // of 5, more than there are marks, lights none.
    for (const auto& [number, marks] :
         {std::pair{5, "..."}, {2, "**."}, {3, "***"}, {1, "***"}, {0, "..."}, {1, "*.."}}) {
        UtilEx::ActiveObject(dark, lit, number);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(lit[i]->Object().ActiveSelf(), marks[i] == '*') << number;
            // Each place shows exactly one of its two images.
            EXPECT_EQ(dark[i]->Object().ActiveSelf(), marks[i] == '.') << number;
        }
    }
}

}  // namespace
}  // namespace vantry
