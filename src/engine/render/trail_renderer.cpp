/*
 * Records where a moving object has been and draws the marks as a ribbon with a round head.
 * LateUpdate ages the marks, drops expired ones from the back and adds new ones at the front, so
 * the oldest is last.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/ribbon.h"

namespace vantry {
namespace {

constexpr float kShortestStep = 0.04f;

}  // namespace

void TrailRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("time", time);
    fields("width", width);
    fields("gradient", gradient);
    fields("emitting", emitting);
}

void TrailRenderer::LateUpdate() {
    for (Mark& mark : marks_) mark.age += Time::Delta();
    while (!marks_.empty() && marks_.back().age >= time) marks_.pop_back();

    const Vec2 position = Object().DrawMatrix().origin;
    if (emitting && (marks_.empty() || glm::distance(marks_.front().position, position) >= kShortestStep)) {
        marks_.push_front({position});
    }
}

void TrailRenderer::Draw(DrawList& list) {
    // The division by size - 1 below needs at least two marks.
    if (marks_.size() < 2) return;
    std::vector<RibbonPoint> ribbon;
    for (const Mark& mark : marks_) {
        // A young streak tapers over its length and a resting one thins as it ages.
        const float along = static_cast<float>(ribbon.size()) / static_cast<float>(marks_.size() - 1);
        // The third of five marks has an along of 0.5, but at age 0.2 of 0.25 its 0.8 wins.
        const float t = std::max(along, mark.age / time);
        ribbon.push_back({mark.position, width.At(t), gradient.At(t)});
    }
    list.SetTransform({});
    DrawRibbon(list, ribbon);
    list.FillCircle(ribbon.front().position, ribbon.front().width / 2, ribbon.front().color);
}

}  // namespace vantry
