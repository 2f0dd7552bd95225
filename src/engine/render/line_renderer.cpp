/*
 * Describes a line's fields, turns its points into a coloured ribbon to draw, and measures its
 * bounds.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/ribbon.h"

namespace vantry {

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("points", points);
    fields("width", width);
    fields("gradient", gradient);
    fields("sprite", sprite);
    fields("repeats", repeats);
}

void LineRenderer::Draw(DrawList& list) {
    if (points.size() < 2) return;
    std::vector<RibbonPoint> ribbon;
    for (const Vec2 point : points) {
        // The ribbon's size is the current point's index, so three points get 0, 0.5 and 1,
        // whatever their spacing. The check above rules out division by zero.
        const float along = static_cast<float>(ribbon.size()) / static_cast<float>(points.size() - 1);
        ribbon.push_back({point, width, gradient.At(along)});
    }
    DrawRibbon(list, ribbon, sprite, repeats);
}

Rect LineRenderer::LocalBounds() const {
    if (points.empty()) return {};
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points) bounds = bounds.Joined({point, point});
    return bounds.Grown(width / 2);
}

}  // namespace vantry
