/*
 * Turns a text into placed glyphs and paints them. The constructor measures the parsed characters
 * once, in ems of the base size, then breaks them into lines as often as shrinking needs and
 * stores a pen position for each character. Because the advances are in ems, a smaller font size
 * needs new line breaks but no new measuring. Positions count from the bottom left of the box with
 * y up, and Draw adds its origin to them.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/rich_text.h"

namespace vantry {
namespace {

/// Lines are centred on their capitals, which is what looks centred on a button.
constexpr float kCapitalHeight = 0.7f;
/// The typeface is already bold, so <b> thickens it by this many ems.
constexpr float kBoldGrowth = 0.02f;
constexpr float kShrinkStep = 0.96f;
constexpr float kFitTolerance = 0.01f;

/// A character measured in ems of the whole text.
struct Cell {
    StyledCharacter character;
    const Glyph* glyph = nullptr;
    float advance = 0;

    bool IsBlank() const { return character.code <= U' '; }
};

struct Line {
    // A view into the cells that the constructor measured, so they must outlive the line.
    std::span<const Cell> cells;
    float width = 0;  ///< Without trailing blanks.
    float scale = 1;  ///< That of the largest character.
    bool splitsWord = false;
};

std::vector<Cell> Measure(const std::vector<StyledCharacter>& characters) {
    std::vector<Cell> cells;
    for (const StyledCharacter& character : characters) {
        // A control character borrows the glyph of the space, but its cell keeps the real code, by
        // which FirstLine knows a newline.
        const Glyph& glyph = Glyph::For(std::max(character.code, U' '));
        // Kerning widens or narrows the cell before, so an advance already depends on the
        // character that follows.
        if (!cells.empty()) cells.back().advance += cells.back().glyph->Kerning(glyph) * character.scale;
        cells.push_back({character, &glyph, glyph.Advance() * character.scale});
    }
    return cells;
}

/// Takes the first line of `cells`; a `limit` of zero never wraps.
Line FirstLine(std::span<const Cell> cells, float limit) {
    Line line{.cells = cells};
    float pen = 0;
    std::size_t wordStart = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        pen += cells[i].advance;
        if (cells[i].character.code == U'\n') {
            line.cells = cells.first(i + 1);
            break;
        }
        if (cells[i].IsBlank()) {
            wordStart = i + 1;
        } else if (limit > 0 && pen > limit && i > 0) {
            // The line goes back to the last blank: if "ab cde" overflows at the d, it takes "ab
            // ". With no blank to go back to, "abcdef" overflowing at the e takes "abcd". Either
            // way at least one cell is taken, without which the loop in BreakLines would not end.
            line.splitsWord = wordStart == 0;
            line.cells = cells.first(line.splitsWord ? i : wordStart);
            break;
        }
    }
    // Measured afresh, because the break may lie before the cell that overflowed.
    pen = 0;
    line.scale = line.cells.front().character.scale;
    for (const Cell& cell : line.cells) {
        pen += cell.advance;
        if (!cell.IsBlank()) line.width = pen;
        line.scale = std::max(line.scale, cell.character.scale);
    }
    return line;
}

struct Block {
    std::vector<Line> lines;
    Vec2 size{};
    bool fits = true;
};

Block BreakLines(std::span<const Cell> cells, const TextStyle& style, float fontSize, Vec2 box) {
    Block block;
    const float limit = style.wrap && box.x > 0 ? (box.x + kFitTolerance) / fontSize : 0;
    for (; !cells.empty(); cells = cells.subspan(block.lines.back().cells.size())) {
        const Line& line = block.lines.emplace_back(FirstLine(cells, limit));
        block.size.x = std::max(block.size.x, line.width * fontSize);
        block.size.y += line.scale * style.lineSpacing * fontSize;
    }
    const auto within = [](float length, float room) { return room <= 0 || length <= room + kFitTolerance; };
    // The leading above the first line and below the last may overhang.
    const float leading = std::max(0.f, style.lineSpacing - 1) * fontSize;
    // Three lines at size 50 and spacing 1.2 take 180, of which 10 is leading, so a box 170 high
    // still holds them.
    block.fits = within(block.size.x, box.x) && within(block.size.y - leading, box.y);
    return block;
}

/// The share of the spare room that goes before the text.
template <typename Alignment>
float Lead(Alignment alignment) {
    // Relies on the order of the enumerators: 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) : fontSize_(style.size) {
    const std::vector<Cell> cells = Measure(ParseText(text, style.rich, style.size));
    Block block = BreakLines(cells, style, fontSize_, box);
    while (style.minSize > 0 && fontSize_ > style.minSize &&
           (!block.fits || std::ranges::any_of(block.lines, &Line::splitsWord))) {
        // The lower bound ends the loop: from 48 with a minimum of 47, the first step would give
        // 46.08 and is held at 47.
        fontSize_ = std::max(style.minSize, fontSize_ * kShrinkStep);
        block = BreakLines(cells, style, fontSize_, box);
    }
    size_ = block.size;
    fits_ = block.fits;
    lineCount_ = static_cast<int>(block.lines.size());

    // An empty text gets one line without cells, so that the loop below still sets end_ for the
    // caret; the line count stays zero.
    if (block.lines.empty()) block.lines.emplace_back();
    const float height = cells.empty() ? style.lineSpacing * fontSize_ : size_.y;
    // For a box 100 high and lines taking 60, top is 100, 80 or 60 for Top, Middle and Bottom.
    float top = box.y - (box.y - height) * Lead(style.verticalAlign);
    for (const Line& line : block.lines) {
        const float lineSize = line.scale * fontSize_;
        // The baseline lies half a capital below the middle of the line: at spacing 1.2 and size
        // 50 that is 30 + 17.5 = 47.5 below top.
        end_ = {(box.x - line.width * fontSize_) * Lead(style.align),
                top - (style.lineSpacing + kCapitalHeight) * lineSize / 2};
        for (const auto& [character, glyph, advance] : line.cells) {
            // Blanks and newlines are stored too, which keeps the indices of letters_ equal to
            // those CaretPosition is given.
            letters_.push_back({glyph, end_, character.scale * fontSize_, character.bold, character.color});
            end_.x += advance * fontSize_;
        }
        top -= style.lineSpacing * lineSize;
    }
}

Vec2 TextLayout::CaretPosition(std::size_t character) const {
    return (character < letters_.size() ? letters_[character].pen : end_) + Vec2(0, kCapitalHeight * fontSize_ / 2);
}

void TextLayout::Draw(DrawList& list, Vec2 origin, const TextPaint& paint) const {
    const auto draw = [&](const Letter& letter, float growth, Color color) {
        const GlyphPicture* picture = letter.glyph->Silhouette(growth + (letter.bold ? kBoldGrowth : 0));
        if (!picture) return;
        const Vec2 pen = origin + letter.pen;
        const Rect& bounds = picture->Bounds();
        list.DrawPicture(*picture, {pen + bounds.min * letter.size, pen + bounds.max * letter.size}, color);
    };
    if (paint.outlineWidth > 0) {
        // The outline lies under the letters; fading it faster keeps a fading text from turning muddy.
        Color outline = paint.outlineColor;
        outline.a *= paint.color.a * paint.color.a;
        // The outlines all go down before the first letter, or one would cover its neighbour.
        for (const Letter& letter : letters_) draw(letter, paint.outlineWidth, outline);
    }
    for (const Letter& letter : letters_) {
        Color color = letter.color.value_or(paint.color);
        // An untagged letter already carries the alpha of the paint, so multiplying there as well
        // would fade it twice.
        if (letter.color) color.a *= paint.color.a;
        draw(letter, 0, color);
    }
}

}  // namespace vantry
