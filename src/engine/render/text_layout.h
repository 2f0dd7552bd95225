#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace vantry {

class DrawList;
class Glyph;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// What decides where the letters of a text go.
struct TextStyle {
    float size = 48;
    /// When above zero, the text shrinks as far as this size to fit its box.
    float minSize = 0;
    /// The distance between baselines, as a multiple of the size.
    float lineSpacing = 1.2f;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    /// Obey <color=#RRGGBB[AA]>, <size=N>, <size=N%> and <b>. Turn it off for anything a player typed.
    bool rich = true;

    bool operator==(const TextStyle&) const = default;
};

/// How a laid-out text is painted. Changing it needs no new layout.
struct TextPaint {
    /// The colour of letters outside colour tags. Its alpha fades the whole text, outline included.
    Color color{};
    Color outlineColor{0.169f, 0.106f, 0.2f, 1};
    /// How far the outline reaches beyond the letters, as a fraction of their size; zero for none.
    float outlineWidth = 0.1f;
};

/// A UTF-8 text broken into lines and placed in a box. It needs no display; keep it until text, style or box change.
class TextLayout {
public:
    TextLayout() = default;
    /// A side of the box that is zero sets no limit, and the text is aligned about it.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    /// The room the lines take.
    Vec2 Size() const { return size_; }
    /// The size of the letters after shrinking.
    float FontSize() const { return fontSize_; }
    int LineCount() const { return lineCount_; }
    /// Whether the text stays inside its box.
    bool Fits() const { return fits_; }
    /// The middle of a caret standing before a character (or after the last), from the box's bottom left.
    Vec2 CaretPosition(std::size_t character) const;

    /// Draws the text with the bottom left of its box at `origin`.
    void Draw(DrawList& list, Vec2 origin, const TextPaint& paint) const;

private:
    struct Letter {
        const Glyph* glyph = nullptr;
        Vec2 pen{};
        float size = 0;
        bool bold = false;
        std::optional<Color> color;
    };

    std::vector<Letter> letters_;
    Vec2 end_{};
    Vec2 size_{};
    float fontSize_ = 0;
    int lineCount_ = 0;
    bool fits_ = true;
};

}  // namespace vantry
