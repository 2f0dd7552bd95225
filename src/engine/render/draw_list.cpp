/*
 * Turns sprites, pictures, meshes and sample grids into one frame's vertices, indices and batches.
 * Begin empties the lists and sets the view, after which SetTransform, the blend, the tint and the
 * clip stack decide how later drawing lands. The rectangle calls cull through Shows, take a region
 * from the atlas and end in AddQuad, while DrawMesh does without the culling. Both paths call
 * Extend before they append anything, because it picks the batch and the base for the new indices
 * from the current list sizes.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/atlas.h"

namespace vantry {
namespace {

constexpr Rect kWholePicture{{0, 0}, {1, 1}};
// In window pixels: Shows rejects a rectangle whose thinner side is no larger than this.
constexpr float kSmallestPixelSize = 0.05f;
/// Tiles smaller than this would cost many triangles and show only noise.
constexpr float kSmallestTilePixels = 2;

std::uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and it runs for every vertex.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
}

// Half the parallelogram spanned by two edges. The absolute value makes the winding irrelevant:
// (0, 0), (4, 0), (0, 2) gives 4.
float TriangleArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs(Affine{b - a, c - a}.Determinant()) / 2;
}

/// Where the three slices of one axis begin and end, on the target and on the sprite.
struct Slices {
    std::array<float, 4> position;
    std::array<float, 4> uv;
};

// Borders are in document units, so `scale` applies to the positions but not to the uv. From 0 to
// 100 with borders 10 and 20, length 40 and scale 2, positions are 0, 20, 60, 100 and uv 0, 0.25,
// 0.5, 1.
Slices Slice(float from, float to, float firstBorder, float lastBorder, float spriteLength, float scale) {
    return {{from, from + firstBorder * scale, to - lastBorder * scale, to},
            {0, firstBorder / spriteLength, 1 - lastBorder / spriteLength, 1}};
}

}  // namespace

void DrawList::Begin(Vec2 screenSize) {
    // Must precede SetView, which flips y by this height.
    screenSize_ = screenSize;
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    pieces_.clear();
    SetView({});
}

void DrawList::BeginPiece(const void* owner) {
    piece_ = {owner, static_cast<int>(vertices_.size()), 0, static_cast<int>(indices_.size())};
}

void DrawList::EndPiece() {
    piece_.vertexCount = static_cast<int>(vertices_.size()) - piece_.firstVertex;
    piece_.indexCount = static_cast<int>(indices_.size()) - piece_.firstIndex;
    if (piece_.indexCount == 0) return;
    // If the last batch began no later than the piece did, it holds all the piece's indices.
    // Otherwise a batch began midway and `batch` stays -1.
    if (batches_.back().firstIndex <= piece_.firstIndex) piece_.batch = static_cast<int>(batches_.size()) - 1;
    pieces_.push_back(piece_);
}

void DrawList::SetView(const Affine& view) {
    // Flips y after the view: on a screen 960 high, y = 100 lands at 860.
    view_ = Affine{{1, 0}, {0, -1}, {0, screenSize_.y}} * view;
    blend_ = Blend::Normal;
    tint_ = {};
    clips_.clear();
    SetTransform({});
}

void DrawList::SetTransform(const Affine& transform) {
    transform_ = transform;
    toWindow_ = view_ * transform;
    // The longer axis wins, so under an uneven stretch detail is chosen for the more enlarged
    // direction.
    pixelsPerUnit_ = std::max(glm::length(toWindow_.x), glm::length(toWindow_.y));
}

void DrawList::PushClip(const Rect& rect) {
    Rect clip = toWindow_.Bounds(rect);
    if (!clips_.empty()) clip = {glm::max(clip.min, clips_.back().min), glm::min(clip.max, clips_.back().max)};
    // Clips that don't meet would give a maximum below the minimum; raising it leaves an empty
    // rectangle instead. Rounding puts the edges on whole pixels.
    clips_.push_back({glm::round(clip.min), glm::round(glm::max(clip.min, clip.max))});
}

void DrawList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

bool DrawList::Shows(const Rect& rect) const {
    const Rect bounds = toWindow_.Bounds(rect);
    // The negated comparison also rejects a smaller side that is NaN.
    if (!(std::min(bounds.Width(), bounds.Height()) > kSmallestPixelSize)) return false;
    return bounds.Overlaps({{0, 0}, screenSize_}) && (clips_.empty() || bounds.Overlaps(clips_.back()));
}

void DrawList::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
    if (!sprite) return FillRect(rect, color);
    DrawPicture(sprite.Art(), rect, color);
}

void DrawList::DrawPicture(const Picture& picture, const Rect& rect, Color color) {
    if (color.a <= 0 || !Shows(rect)) return;
    const Vec2 axisScales(glm::length(toWindow_.x), glm::length(toWindow_.y));
    // Pixels per document unit on each axis; the absolute size allows for a mirrored rectangle. 50
    // units at 2 pixels each over a picture 100 wide gives 1.
    const Vec2 scales = glm::abs(rect.Size()) * axisScales / picture.Size();
    const AtlasRegion region = atlas_.Find(picture, std::max(scales.x, scales.y));
    const Vec2 margin = region.margin * rect.Size();
    // The quad and its uv grow by the same fraction, so the picture itself still fits `rect`
    // exactly. A margin of 0.1 on a width of 50 adds 5 units at each side, with uv from -0.1 to
    // 1.1.
    AddQuad(region, {rect.min - margin, rect.max + margin}, {-region.margin, 1.f + region.margin}, color);
}

void DrawList::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float scale) {
    const Borders borders = sprite.SliceBorders();
    if (!borders.Any()) return DrawSprite(sprite, rect, color);
    if (color.a <= 0 || rect.Width() <= 0 || rect.Height() <= 0 || !Shows(rect)) return;

    const AtlasRegion region = atlas_.Find(sprite.Art(), scale * pixelsPerUnit_);
    const Vec2 size = sprite.Size();
    const Vec2 corners(borders.left + borders.right, borders.bottom + borders.top);
    // One factor serves both axes, so corners keep their shape, and the tighter axis decides.
    // Borders of 20 and 20 in a width of 30 give 0.75: the corners take 15 each, and the empty
    // middle is skipped below.
    float fit = scale;
    if (corners.x * fit > rect.Width()) fit = rect.Width() / corners.x;
    if (corners.y * fit > rect.Height()) fit = rect.Height() / corners.y;
    const Slices x = Slice(rect.min.x, rect.max.x, borders.left, borders.right, size.x, fit);
    const Slices y = Slice(rect.min.y, rect.max.y, borders.bottom, borders.top, size.y, fit);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect part{{x.position[column], y.position[row]}, {x.position[column + 1], y.position[row + 1]}};
            if (part.Width() <= 0 || part.Height() <= 0) continue;
            AddQuad(region, part, {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}}, color);
        }
    }
}

void DrawList::DrawTiled(const Sprite& sprite, const Rect& rect, Color color, float scale) {
    const Vec2 tile = sprite.Size() * scale;
    if (std::min(tile.x, tile.y) * pixelsPerUnit_ < kSmallestTilePixels) return DrawSprite(sprite, rect, color);
    if (color.a <= 0 || !Shows(rect)) return;

    const AtlasRegion region = atlas_.Find(sprite.Art(), scale * pixelsPerUnit_);
    // Rounds up to include partial tiles. A width of 25 with tiles of 10 gives 3 columns; the last
    // is 5 wide and takes uv 0 to 0.5, so it is cropped, not squeezed.
    const glm::ivec2 counts(glm::ceil(rect.Size() / tile));
    for (int row = 0; row < counts.y; ++row) {
        for (int column = 0; column < counts.x; ++column) {
            const Rect part{rect.min + tile * Vec2(column, row),
                            glm::min(rect.min + tile * Vec2(column + 1, row + 1), rect.max)};
            AddQuad(region, part, {{0, 0}, part.Size() / tile}, color);
        }
    }
}

void DrawList::DrawMesh(const Sprite& sprite, std::span<const MeshVertex> vertices, std::span<const int> indices) {
    if (indices.empty() || !(pixelsPerUnit_ > 0)) return;
    const AtlasRegion region = RegionFor(sprite, vertices, indices);
    const int first = Extend(region.texture, vertices.size(), indices.size());
    for (const MeshVertex& vertex : vertices) AddVertex(region, vertex);
    // Callers count from their own first vertex; adding `first` makes the indices count from the
    // batch's.
    for (const int index : indices) indices_.push_back(first + index);
}

void DrawList::DrawFan(const Sprite& sprite, std::span<const MeshVertex> corners) {
    std::vector<int> indices;
    // Five corners give (0, 1, 2), (0, 2, 3), (0, 3, 4). Fewer than three give no indices, and
    // DrawMesh then draws nothing.
    for (int i = 2; i < std::ssize(corners); ++i) indices.insert(indices.end(), {0, i - 1, i});
    DrawMesh(sprite, corners, indices);
}

void DrawList::DrawSamples(const void* owner, const Bitmap& samples, const Rect& rect, Color color) {
    if (color.a <= 0 || samples.pixels.empty() || !Shows(rect)) return;
    // From the centre of the first pixel to the centre of the last.
    const Vec2 half = 0.5f / Vec2(samples.width, samples.height);
    // For four samples across, uv runs from 0.125 to 0.875.
    AddQuad(atlas_.Stream(owner, samples), rect, {half, 1.f - half}, color);
    piece_.hasSamples = true;
}

void DrawList::FillRect(const Rect& rect, Color color) {
    if (color.a > 0 && Shows(rect)) AddQuad(PlainRegion(), rect, kWholePicture, color);
}

void DrawList::FillCircle(Vec2 centre, float radius, Color color) {
    DrawPicture(Disc(), Rect::Around(centre, Vec2(2 * radius)), color);
}

AtlasRegion DrawList::PlainRegion() {
    // Asks for white in the last batch's texture, so that a plain fill can join that batch if the
    // clip matches too.
    return atlas_.White(batches_.empty() ? 0 : batches_.back().texture);
}

AtlasRegion DrawList::RegionFor(const Sprite& sprite, std::span<const MeshVertex> vertices,
                                std::span<const int> indices) {
    if (!sprite) return PlainRegion();
    float localArea = 0;
    float spriteArea = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const MeshVertex& a = vertices[indices[i]];
        const MeshVertex& b = vertices[indices[i + 1]];
        const MeshVertex& c = vertices[indices[i + 2]];
        localArea += TriangleArea(a.position, b.position, c.position);
        spriteArea += TriangleArea(a.uv, b.uv, c.uv);
    }
    spriteArea *= sprite.Size().x * sprite.Size().y;
    // The root of the area ratio is local units per document unit. A mesh of 200 by 200 showing
    // all of a 100 by 100 sprite gives 2, or 3 pixels per document unit at 1.5 pixels per local
    // unit. Zero sprite area asks for scale 0 instead of dividing by it.
    return atlas_.Find(sprite.Art(), spriteArea > 0 ? pixelsPerUnit_ * std::sqrt(localArea / spriteArea) : 0);
}

void DrawList::AddVertex(const AtlasRegion& region, const MeshVertex& vertex) {
    // With premultiplied colour, light that adds is colour that covers nothing, so both blends share a batch.
    const Color color = vertex.color * tint_;
    // Clamped before it multiplies the channels, so an alpha above 1 can't brighten the colour.
    const float alpha = Clamp01(color.a);
    vertices_.push_back({toWindow_.Point(vertex.position),
                         {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
                          ToByte(blend_ == Blend::Additive ? 0 : alpha)},
                         glm::clamp(region.origin + region.span * vertex.uv, 0.f, 1.f)});
}

void DrawList::AddQuad(const AtlasRegion& region, const Rect& rect, const Rect& uv, Color color) {
    const int first = Extend(region.texture, 4, 6);
    AddVertex(region, {rect.min, uv.min, color});
    AddVertex(region, {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color});
    AddVertex(region, {rect.max, uv.max, color});
    AddVertex(region, {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color});
    // Two triangles share the diagonal from the first corner to the third.
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

int DrawList::Extend(int texture, std::size_t vertexCount, std::size_t indexCount) {
    const std::optional<Rect> clip = clips_.empty() ? std::nullopt : std::optional(clips_.back());
    // Only the last batch may grow, since joining an earlier one would change the painting order.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip) {
        batches_.push_back(
            {texture, clip, static_cast<int>(vertices_.size()), 0, static_cast<int>(indices_.size()), 0});
    }
    Batch& batch = batches_.back();
    batch.indexCount += static_cast<int>(indexCount);
    // Returns the count from before the addition: after one quad, the next gets 4 and the batch
    // then counts 8.
    return std::exchange(batch.vertexCount, batch.vertexCount + static_cast<int>(vertexCount));
}

}  // namespace vantry
