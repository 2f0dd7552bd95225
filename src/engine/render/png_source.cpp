#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/render/cairo_canvas.h"
#include "engine/render/sprite_source.h"

namespace vantry {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

class PngSource final : public SpriteSource {
public:
    PngSource(std::string name, std::filesystem::path file) : SpriteSource(std::move(name)), file_(std::move(file)) {}

    Bitmap Rasterise(int width, int height) const override {
        const Surface image = Load();
        Bitmap bitmap(width, height);
        const CairoCanvas canvas(bitmap);
        cairo_scale(canvas.Context(), width / Size().x, height / Size().y);
        cairo_set_source_surface(canvas.Context(), image.get(), 0, 0);
        cairo_pattern_set_extend(cairo_get_source(canvas.Context()), CAIRO_EXTEND_PAD);
        cairo_paint(canvas.Context());
        return bitmap;
    }

private:
    SpriteShape Measure() const override {
        const Surface image = Load();
        const Vec2 size(cairo_image_surface_get_width(image.get()), cairo_image_surface_get_height(image.get()));
        SpriteShape shape;
        shape.bounds = {{0, -size.y}, {size.x, 0}};
        shape.pivot = {size.x / 2, -size.y / 2};
        return shape;
    }

    Surface Load() const {
        Surface image(cairo_image_surface_create_from_png(file_.c_str()), cairo_surface_destroy);
        if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) {
            throw AssetError(fmt::format("{}: not a readable PNG image", file_.string()));
        }
        return image;
    }

    std::filesystem::path file_;
};

}  // namespace

std::unique_ptr<SpriteSource> MakePngSource(std::string name, std::filesystem::path file) {
    return std::make_unique<PngSource>(std::move(name), std::move(file));
}

}  // namespace vantry
