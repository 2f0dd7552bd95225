#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace vantry {

class Atlas;
struct Bitmap;
struct AtlasRegion;

enum class Blend { Normal, Additive };

/// A corner of a triangle. `uv` runs from (0, 0) at the sprite's bottom left to (1, 1) at its top right.
struct MeshVertex {
    Vec2 position{};
    Vec2 uv{};
    Color color{};
};

/// One frame's triangles in painting order, batched by texture and clip rectangle.
///
/// Positions are local (y up): they pass through the current transform and then the view. Wherever a sprite is
/// taken, the empty sprite paints plain colour.
class DrawList {
public:
    /// A vertex as the display takes it: window pixels with y down, and premultiplied colour.
    struct Vertex {
        Vec2 position;
        std::array<std::uint8_t, 4> color;
        Vec2 uv;

        bool operator==(const Vertex&) const = default;
    };

    /// What one draw call paints. Its indices count from its first vertex.
    struct Batch {
        int texture = 0;
        std::optional<Rect> clip;  ///< In window pixels with y down.
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// What one owner, such as a renderer, drew between BeginPiece and EndPiece.
    struct Piece {
        const void* owner = nullptr;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
        /// The batch that holds all of it, or -1 if it spread over several.
        int batch = -1;
        /// Whether it drew samples, whose texture holds new pixels each frame.
        bool hasSamples = false;
    };

    explicit DrawList(Atlas& atlas) : atlas_(atlas) {}

    /// Sets the map from local to world coordinates (to screen pixels, for a screen-space renderer).
    void SetTransform(const Affine& transform);
    const Affine& Transform() const { return transform_; }
    void SetBlend(Blend blend) { blend_ = blend; }
    /// Sets a colour that multiplies everything drawn.
    void SetTint(Color tint) { tint_ = tint; }
    /// Narrows painting to the screen-aligned bounds of a local rectangle, until the matching PopClip.
    void PushClip(const Rect& rect);
    void PopClip();

    /// Screen pixels per local unit.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    /// Whether any of a local rectangle can show, given the screen and the clip.
    bool Shows(const Rect& rect) const;

    /// Stretches a sprite over a rectangle. With the sprite's DocumentBounds it draws in document coordinates.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color = {});
    /// Nine-slices a sprite over a rectangle; `scale` is local units per document unit.
    /// Corners shrink in proportion when the rectangle is too small for them.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color = {}, float scale = 1);
    /// Repeats a sprite over a rectangle from its bottom left; `scale` is local units per document unit.
    void DrawTiled(const Sprite& sprite, const Rect& rect, Color color = {}, float scale = 1);
    /// Draws triangles, three indices each.
    void DrawMesh(const Sprite& sprite, std::span<const MeshVertex> vertices, std::span<const int> indices);
    /// Draws a convex polygon.
    void DrawFan(const Sprite& sprite, std::span<const MeshVertex> corners);
    /// Stretches a picture over a rectangle.
    void DrawPicture(const Picture& picture, const Rect& rect, Color color);
    /// Spreads a grid of colour samples, made anew each frame, over a rectangle: the first on its bottom left corner,
    /// the last on its top right, blended smoothly between. `owner` keeps one texture for them from frame to frame.
    void DrawSamples(const void* owner, const Bitmap& samples, const Rect& rect, Color color = {});
    void FillRect(const Rect& rect, Color color);
    /// Fills a circle with a smooth edge.
    void FillCircle(Vec2 centre, float radius, Color color);

    /// Marks what is drawn from here to EndPiece as drawn by `owner`, if anything is.
    void BeginPiece(const void* owner);
    void EndPiece();
    const std::vector<Piece>& Pieces() const { return pieces_; }

    /// Empties the list for a new frame.
    void Begin(Vec2 screenSize);
    /// Sets the map from world coordinates to screen pixels and resets transform, blend, tint and clips.
    void SetView(const Affine& view);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    AtlasRegion PlainRegion();
    AtlasRegion RegionFor(const Sprite& sprite, std::span<const MeshVertex> vertices, std::span<const int> indices);
    void AddVertex(const AtlasRegion& region, const MeshVertex& vertex);
    void AddQuad(const AtlasRegion& region, const Rect& rect, const Rect& uv, Color color);
    /// Counts vertices about to be added into a batch, and returns the index that the first will have there.
    int Extend(int texture, std::size_t vertexCount, std::size_t indexCount);

    Atlas& atlas_;
    Vec2 screenSize_{};
    Affine view_;
    Affine transform_;
    Affine toWindow_;
    float pixelsPerUnit_ = 1;
    Blend blend_ = Blend::Normal;
    Color tint_;
    std::vector<Rect> clips_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    std::vector<Piece> pieces_;
    Piece piece_;
};

}  // namespace vantry
