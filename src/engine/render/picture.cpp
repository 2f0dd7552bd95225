/*
 * Packs colours into bitmap pixels and supplies the one shared disc picture, which Cairo fills in
 * white at whatever resolution is asked for.
 */
#include "engine/render/picture.h"

#include "engine/render/cairo_canvas.h"

namespace vantry {
namespace {

class DiscPicture final : public Picture {
public:
    Vec2 Size() const override { return Vec2(1); }
    PictureEdge Edge() const override { return PictureEdge::Clear; }

    Bitmap Rasterise(int width, int height) const override {
        Bitmap bitmap(width, height);
        const CairoCanvas canvas(bitmap);
        // The disc is drawn in a unit square, so unequal sides give an ellipse that still fills
        // the bitmap.
        cairo_scale(canvas.Context(), width, height);
        cairo_arc(canvas.Context(), 0.5, 0.5, 0.5, 0, 2 * kPi);
        cairo_set_source_rgb(canvas.Context(), 1, 1, 1);
        cairo_fill(canvas.Context());
        return bitmap;
    }
};

}  // namespace

std::uint32_t PremultipliedPixel(Color color) {
    const float alpha = Clamp01(color.a);
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and it runs for every pixel.
    const auto byte = [](float channel) { return static_cast<std::uint32_t>(Clamp01(channel) * 255 + 0.5f); };
    // Half-transparent red becomes 0x80800000.
    return byte(alpha) << 24 | byte(color.r * alpha) << 16 | byte(color.g * alpha) << 8 | byte(color.b * alpha);
}

const Picture& Disc() {
    // One static object keeps its address, by which the atlas knows it.
    static const DiscPicture disc;
    return disc;
}

}  // namespace vantry
