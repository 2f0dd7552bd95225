/*
 * Checks rich text and its layout. ParseText turns a string into styled characters, dropping the
 * tags it understands; TextLayout breaks text into lines, aligns them and may shrink the font to
 * fit a box. Widths are compared with other measured texts, so few expectations depend on the
 * metrics of the font.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include "engine/render/rich_text.h"

namespace vantry {
namespace {

std::u32string Shown(std::string_view text, bool rich) {
    std::u32string shown;
    for (const StyledCharacter& character : ParseText(text, rich, 40)) shown += character.code;
    return shown;
}

float WidthOf(std::string_view text) {
    return TextLayout(text, {}, {}).Size().x;
}

TEST(RichTextTest, TagsNestAndAnythingElseStaysText) {
    const auto text = ParseText("<color=#ff0000>a<color=#00ff00><size=20>b</size></color><b>c</b></color>d", true, 40);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].color, (Color{0, 1, 0}));
    // The scale is relative to the base size passed in: 20 / 40.
    EXPECT_EQ(text[1].scale, 0.5f);
    EXPECT_EQ(text[2].color, (Color{1, 0, 0}));
    EXPECT_TRUE(text[2].bold && text[2].scale == 1);
    EXPECT_FALSE(text[3].color || text[3].bold);

    // A tag with an unusable value stays as text, yet the closing tag after it is still taken out.
    EXPECT_EQ(Shown("1<2 <x> <size=-3> <color=no></color>é<", true), U"1<2 <x> <size=-3> <color=no>é<");
    EXPECT_EQ(Shown("<size=900>a", false), U"<size=900>a");
    // Each byte that cannot be decoded gives one replacement character, so the cut-off pair at the
    // end gives two.
    EXPECT_EQ(Shown("a\xFF-\xE2\x82", false), U"a\uFFFD-\uFFFD\uFFFD");
}

TEST(TextLayoutTest, BreaksAtBlanksAndInsideAWordOnlyWhenItMust) {
    const Vec2 box(WidthOf("pull the"), 0);
    EXPECT_EQ(TextLayout("pull the", {}, box).LineCount(), 1);
    EXPECT_EQ(TextLayout("a\n\nb", {}, box).LineCount(), 3);

    const TextLayout wrapped("pull the pin", {.align = TextAlign::Right}, box);
    EXPECT_EQ(wrapped.LineCount(), 2);
    // Character 9 is the 'p' of "pin", the first on the second line. Right alignment puts it one
    // word width from the right edge.
    EXPECT_NEAR(wrapped.CaretPosition(9).x, box.x - WidthOf("pin"), 0.01f);
    EXPECT_LT(wrapped.CaretPosition(9).y, wrapped.CaretPosition(0).y);

    EXPECT_LE(TextLayout("congratulations", {}, box).Size().x, box.x);
    // No letter fits a width of 1, but a line still takes one, so layout always moves on.
    EXPECT_EQ(TextLayout("abc", {}, {1, 0}).LineCount(), 3);
    EXPECT_FALSE(TextLayout("pull the pin", {.wrap = false}, box).Fits());
}

TEST(TextLayoutTest, ShrinksUntilItFitsWithItsWordsWhole) {
    const TextLayout word("congratulations", {.minSize = 10}, {200, 500});
    EXPECT_EQ(word.LineCount(), 1);
    // The word must end between 190 and 200 wide: shrunk enough to fit, but hardly more.
    EXPECT_NEAR(word.Size().x, 195, 5);

    const TextLayout hopeless("far too many words for so small a box", {.minSize = 30}, {100, 40});
    // Shrinking stops at minSize even if the text still overflows.
    EXPECT_EQ(hopeless.FontSize(), 30);
    EXPECT_FALSE(hopeless.Fits());
}

TEST(TextLayoutTest, KernsAndFallsBackForOtherScripts) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
    // Without a fallback, both would be the same empty box.
    EXPECT_GT(WidthOf("Ж"), WidthOf("г") * 1.5f);
}

}  // namespace
}  // namespace vantry
