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
        cairo_scale(canvas.Context(), width, height);
        cairo_arc(canvas.Context(), 0.5, 0.5, 0.5, 0, 2 * kPi);
        cairo_set_source_rgb(canvas.Context(), 1, 1, 1);
        cairo_fill(canvas.Context());
        return bitmap;
    }
};

}  // namespace

const Picture& Disc() {
    static const DiscPicture disc;
    return disc;
}

}  // namespace vantry
