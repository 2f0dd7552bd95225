/*
 * Turns a line of points into a mesh, either plain with soft edges or covered by a repeating
 * sprite. Crossings first finds the direction across the band at each point. Neighbouring segments
 * share these vectors, so their ends join without a gap. DrawRibbon then adds the segments one by
 * one and draws the mesh once.
 */
#include "engine/render/ribbon.h"

#include <array>
#include <vector>

#include "engine/render/mesh.h"

namespace vantry {
namespace {

/// At a sharp bend, the band grows to at most this many times its width.
constexpr float kLongestMitre = 1.5f;

/// For each point, the vector across a band of width one.
std::vector<Vec2> Crossings(std::span<const RibbonPoint> points) {
    std::vector<Vec2> crossings;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 in = i > 0 ? Normalized(points[i].position - points[i - 1].position) : Vec2(0);
        const Vec2 out = i + 1 < points.size() ? Normalized(points[i + 1].position - points[i].position) : Vec2(0);
        const Vec2 along = Normalized(in + out);
        // Dividing by the cosine of half the bend keeps the band's width through it: a right angle
        // gives 0.71, so the vector grows to 1.41. The last term caps the growth. An end point has
        // one zero neighbour, and the other product decides.
        const float cosine = std::max({glm::dot(along, in), glm::dot(along, out), 1 / kLongestMitre});
        crossings.push_back(Vec2(-along.y, along.x) / cosine);
    }
    return crossings;
}

std::array<MeshVertex, 4> PlainRow(const RibbonPoint& point, Vec2 crossing, float pixel) {
    // The edge fades over one pixel, centred on the true edge: at a width of 3 pixels, full colour
    // reaches 1 pixel from the middle and clear lies at 2.
    const Vec2 solid = crossing * std::max(0.f, point.width - pixel) / 2.f;
    const Vec2 faded = solid + crossing * pixel;
    // A band thinner than a pixel fades instead: half a pixel wide, it has half the alpha.
    const Color color = point.color.WithAlpha(point.color.a * Clamp01(point.width / pixel));
    const Color clear = color.WithAlpha(0);
    return {{{point.position - faded, {}, clear},
             {point.position - solid, {}, color},
             {point.position + solid, {}, color},
             {point.position + faded, {}, clear}}};
}

void AddTexturedSegment(Mesh& mesh, std::span<const RibbonPoint> ends, std::span<const Vec2> crossings, float from,
                        float to) {
    const auto row = [&](float at, float tile) {
        const float t = (at - from) / (to - from);
        const Vec2 centre = Lerp(ends[0].position, ends[1].position, t);
        const Vec2 half = Lerp(crossings[0] * ends[0].width, crossings[1] * ends[1].width, t) / 2.f;
        const Color color = Lerp(ends[0].color, ends[1].color, t);
        return std::array<MeshVertex, 2>{
            {{centre - half, {at - tile, 0}, color}, {centre + half, {at - tile, 1}, color}}};
    };
    // A texture in an atlas cannot wrap, so the segment is cut wherever the sprite starts again.
    for (float tile = std::floor(from); tile < to; ++tile) {
        mesh.AddBand(row(std::max(from, tile), tile), row(std::min(to, tile + 1), tile));
    }
}

}  // namespace

void DrawRibbon(DrawList& list, std::span<const RibbonPoint> points, const Sprite& sprite, float repeats) {
    // Both values must be positive: one is divided by below, and without repeats a textured
    // segment would have no length to divide by.
    if (points.size() < 2 || list.PixelsPerUnit() <= 0 || repeats <= 0) return;
    const std::vector<Vec2> crossings = Crossings(points);
    const float pixel = 1 / list.PixelsPerUnit();
    // Repeats are shared equally among segments, whatever their length: two repeats over three
    // points give one per segment.
    const float step = repeats / static_cast<float>(points.size() - 1);
    Mesh mesh;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (sprite) {
            AddTexturedSegment(mesh, points.subspan(i, 2), std::span(crossings).subspan(i, 2),
                               step * static_cast<float>(i), step * static_cast<float>(i + 1));
        } else {
            mesh.AddBand(PlainRow(points[i], crossings[i], pixel), PlainRow(points[i + 1], crossings[i + 1], pixel));
        }
    }
    mesh.Draw(list, sprite);
}

}  // namespace vantry
