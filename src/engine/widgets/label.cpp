/*
 * Draws a text layout in the object's rectangle and keeps that layout until the text, style or box
 * changes. Measure and Draw both go through Layout, so the measured width and the drawn letters
 * follow the same rules.
 */
#include "engine/widgets/label.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"
#include "engine/widgets/ui_rect.h"

namespace vantry {
namespace {

/// As a fraction of the letters' size.
constexpr Vec2 kCaretSize{0.07f, 1.05f};

}  // namespace

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("size", style.size);
    fields("minSize", style.minSize);
    fields("lineSpacing", style.lineSpacing);
    fields("align", style.align);
    fields("verticalAlign", style.verticalAlign);
    fields("wrap", style.wrap);
    fields("rich", style.rich);
    fields("outlineColor", outlineColor);
    fields("outlineWidth", outlineWidth);
    fields("fitWidth", fitWidth);
}

const TextLayout& Label::Layout() {
    Vec2 box = glm::max(LocalBounds().Size(), 0.0f);
    if (fitWidth) box.x = 0;
    // The cached box starts at -1 while a real one is at least 0, so the first call builds a
    // layout.
    if (box != cache_.box || text != cache_.text || style != cache_.style) {
        cache_ = {text, style, box, TextLayout(text, style, box)};
    }
    return cache_.layout;
}

void Label::Measure() {
    auto* rect = fitWidth ? GetComponent<UiRect>() : nullptr;
    // The layout ignores the current width here, so setting the width does not change the next
    // result.
    if (rect) rect->SetSize({Layout().Size().x, rect->Size().y});
}

void Label::Draw(DrawList& list) {
    const Rect rect = LocalBounds();
    // Grown by the letter size, so that marks reaching past the rectangle are not culled with it.
    if (color.a <= 0 || !list.Shows(rect.Grown(style.size))) return;

    const TextLayout& layout = Layout();
    Vec2 origin = rect.min;
    // Laid out without a width, the text is aligned about the origin.
    if (fitWidth && style.align == TextAlign::Center) origin.x = rect.Center().x;
    if (fitWidth && style.align == TextAlign::Right) origin.x = rect.max.x;

    layout.Draw(list, origin, {color, outlineColor, outlineWidth});
    if (caret) {
        const Vec2 middle = origin + layout.CaretPosition(caret->index);
        list.FillRect(Rect::Around(middle, kCaretSize * layout.FontSize()), caret->color);
    }
}

}  // namespace vantry
