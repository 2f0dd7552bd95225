#include "meta/effects/dissolve.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/draw_list.h"
#include "tween/tweens.h"

namespace vantry {
namespace {

/// The picture is cut into this many cells each way, and faded at their corners.
constexpr int kCells = 28;
/// The share of the whole run for which any one spot glows before it is gone.
constexpr float kGlowSpan = 0.16f;

/// When a spot of the picture catches, from 0 to 1: crossing waves, which make irregular patches.
float CatchTime(Vec2 uv) {
    const float broad = std::sin(9 * uv.x + 2 * std::sin(7 * uv.y)) * std::cos(8 * uv.y + 2 * std::sin(5 * uv.x));
    const float fine = std::sin(23 * uv.x + 11 * uv.y) * std::sin(19 * uv.y - 7 * uv.x);
    return 0.5f + 0.38f * broad + 0.12f * fine;
}

std::vector<int> GridTriangles() {
    std::vector<int> indices;
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            const int low = row * (kCells + 1) + column;
            const int high = low + kCells + 1;
            indices.insert(indices.end(), {low, low + 1, high, low + 1, high + 1, high});
        }
    }
    return indices;
}

}  // namespace

void Dissolve::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("duration", duration);
    fields("edgeColor", edgeColor);
}

void Dissolve::OnDisable() {
    burning_.Stop();
    progress_ = 0;
}

void Dissolve::Play() {
    burning_.Stop();
    progress_ = 0;
    burning_ = Tweens::Value(*this, 0, 1, duration, [this](float value) { progress_ = value; });
    burning_.Eased(Ease::Linear).Then([this] { Object().SetActive(false); });
}

void Dissolve::Draw(DrawList& list) {
    const Rect rect = LocalBounds();
    if (progress_ <= 0) return list.DrawSprite(sprite, rect, color);

    std::vector<MeshVertex> vertices;
    for (int row = 0; row <= kCells; ++row) {
        for (int column = 0; column <= kCells; ++column) {
            const Vec2 uv = Vec2(column, row) / float{kCells};
            const float burnt = std::clamp((progress_ * (1 + kGlowSpan) - CatchTime(uv)) / kGlowSpan, 0.0f, 1.0f);
            const Color tint = Lerp(color, edgeColor, std::min(2 * burnt, 1.0f));
            const float left = std::min(2 - 2 * burnt, 1.0f);
            vertices.push_back({rect.min + uv * rect.Size(), uv, tint.WithAlpha(color.a * left)});
        }
    }
    list.DrawMesh(sprite, vertices, GridTriangles());
}

}  // namespace vantry
