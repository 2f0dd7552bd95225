#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace vantry {

/// Premultiplied 0xAARRGGBB pixels, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// A straight colour as a bitmap's pixel. Channels outside 0 to 1 are clamped.
std::uint32_t PremultipliedPixel(Color color);

/// What filtering finds just outside a picture.
enum class PictureEdge {
    Clear,   ///< Nothing, so that the outline is smooth at any angle.
    Extend,  ///< The edge pixels, for art that fills its box.
    Repeat,  ///< The opposite edge, for tiles.
};

/// Anything that can be rasterised at any resolution: a sprite's art or a glyph.
/// The atlas knows pictures by address, so they must outlive it.
class Picture {
public:
    virtual ~Picture() = default;

    /// The size in the picture's own units.
    virtual Vec2 Size() const = 0;
    virtual PictureEdge Edge() const = 0;
    /// Draws the picture so that it exactly fills a bitmap of the given size.
    virtual Bitmap Rasterise(int width, int height) const = 0;
};

/// A white circle.
const Picture& Disc();

}  // namespace vantry
