/*
 * Writes small SVG sheets and checks what a Sprite makes of them. A name may pick a whole document
 * or, after '#', one element in it; the tests measure that element, rasterise it alone, and ask
 * for art that is missing or malformed. Document bounds are in SVG units with y turned upward,
 * while Bounds is in world units around the pivot.
 */
#include "engine/render/sprite.h"

#include "engine/render/picture.h"
#include "support/engine_test.h"

namespace vantry {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using SpriteTest = EngineTest;

void ExpectNear(const Rect& actual, const Rect& expected) {
    EXPECT_LT(glm::distance(actual.min, expected.min), 0.02f) << actual.min.x << ", " << actual.min.y;
    EXPECT_LT(glm::distance(actual.max, expected.max), 0.02f) << actual.max.x << ", " << actual.max.y;
}

TEST_F(SpriteTest, IsMeasuredWhereItStandsInItsDocument) {
    WriteAsset("art/sheet.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 400 300" data-unit="10">
      <g transform="translate(100 200)">
        <rect id="inked" width="40" height="20" stroke="red" stroke-width="4"/>
        <g id="boxed" transform="scale(2)" data-box="0 0 10 20" data-pivot="5 20" data-border="1 2 3 4"/>
      </g></svg>)svg");

    // The view box runs from y -50 to 250 downward, which becomes -250 to 50 upward.
    ExpectNear(Sprite("sheet").DocumentBounds(), {{-50, -250}, {350, 50}});
    // The stroke of 4 adds 2 on every side: x runs from 100 - 2 to 140 + 2. Without a pivot of its
    // own the element is centred, so 44 units at 10 to the world unit give -2.2 to 2.2 below.
    ExpectNear(Sprite("sheet#inked").DocumentBounds(), {{98, -222}, {142, -198}});
    ExpectNear(Sprite("sheet#inked").Bounds(), {{-2.2f, -1.2f}, {2.2f, 1.2f}});
    ExpectNear(Sprite("sheet#boxed").DocumentBounds(), {{100, -240}, {120, -200}});
    // The box of 10 by 20 is doubled by the scale, making 2 by 4 world units. The pivot (5, 20) is
    // the middle of its lower edge, so y starts at 0.
    ExpectNear(Sprite("sheet#boxed").Bounds(), {{-1, 0}, {1, 4}});
    EXPECT_EQ(Sprite("sheet#boxed").SliceBorders().top, 2);
    EXPECT_EQ(Sprite("sheet#boxed").SliceBorders().bottom, 4);
}

TEST_F(SpriteTest, IsDrawnAloneWithItsStylesAndWhatItRefersTo) {
    WriteAsset("art/sheet.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" fill="#00f">
      <style>.shaded{fill:url(#second)}</style>
      <defs>
        <linearGradient id="first"><stop stop-color="#f00"/></linearGradient>
        <linearGradient id="second" href="#first"/>
        <rect id="block" width="10" height="10"/>
      </defs>
      <g id="hidden" display="none" transform="translate(500 500)" data-box="0 0 30 10">
        <use href="#block" class="shaded"/><g opacity="0.999"><use href="#block" x="10"/></g>
      </g>
      <rect x="500" y="500" width="30" height="10" fill="#0f0"/></svg>)svg");

    // Each pixel covers 10 units of the data-box. The first is red through two linked gradients,
    // the second has the blue inherited from the root, and the third stays clear because the green
    // sibling lying there is not part of the element. Its own display="none" does not hide it.
    const Bitmap bitmap = Sprite("sheet#hidden").Art().Rasterise(3, 1);
    EXPECT_THAT(bitmap.pixels, testing::ElementsAre(0xFFFF0000, 0xFF0000FF, 0));
}

TEST_F(SpriteTest, BadArtIsReportedWithItsFileAndLine) {
    WriteAsset("art/torn.svg", "<svg>\n<g>\n</svg>");
    WriteAsset("art/odd.svg", "<svg>\n<g id='empty'/>\n<g id='short' data-box='1 2'/></svg>");
    WriteAsset("art/fake.png", "not a picture");
    WriteAsset("prefabs/typo.yaml", "name: typo\nSpriteRenderer: {sprite: 'odd#absent'}");

    const std::pair<const char*, const char*> cases[] = {{"absent", "absent"},       {"torn", "torn.svg:3"},
                                                         {"odd#empty", "odd.svg:2"}, {"odd#short", "odd.svg:3"},
                                                         {"fake.png", "fake.png"},   {"../../outside", "outside"}};
    for (const auto& [name, where] : cases) {
        EXPECT_THAT([name = name] { Sprite(name).Size(); }, ThrowsMessage<AssetError>(HasSubstr(where)));
    }
    // The fault is in the prefab, which names the missing element, so the error must point there
    // and not at the SVG.
    EXPECT_THAT([] { Build("prefab: prefabs/typo"); },
                ThrowsMessage<AssetError>(AllOf(HasSubstr("typo.yaml:2"), HasSubstr("odd#absent"))));
    EXPECT_FALSE(Sprite::Exists("odd#absent"));
}

}  // namespace
}  // namespace vantry
