#pragma once

#include <optional>
#include <string>

#include "engine/render/text_layout.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"

namespace vantry {

/// The mark that shows where typing goes.
struct Caret {
    /// The character that it stands before.
    int index = 0;
    Color color;
};

/// Shows outlined text in its object's rectangle, shrinking it when it would not fit.
class Label final : public Graphic, public LayoutStep {
public:
    std::string text;
    /// Turn `rich` off for anything a player typed.
    TextStyle style{.minSize = 18};
    Color outlineColor = TextPaint().outlineColor;
    /// As a fraction of the letters' size; zero for none.
    float outlineWidth = TextPaint().outlineWidth;
    /// Makes the object's UiRect as wide as the text, so that a row can place things beside it.
    bool fitWidth = false;
    std::optional<Caret> caret;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
    void Measure() override;

    /// The text as it is placed in the rectangle.
    const TextLayout& Layout();

private:
    /// The last layout, and what it was made from.
    struct Cache {
        std::string text;
        TextStyle style;
        Vec2 box{-1};
        TextLayout layout;
    };

    Cache cache_;
};

}  // namespace vantry
