/*
 * Makes sprite sources from PNG images, held either in a file or in memory. Measure and Rasterise
 * each call Load, which decodes the image anew and throws an AssetError if that fails, so no
 * decoded pixels are kept between calls.
 */
#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/render/cairo_canvas.h"
#include "engine/render/sprite_source.h"

namespace vantry {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The closure points at the parameter itself, which each read shortens from the front. Cairo
// finishes reading before the call returns, so the pointer stays valid.
cairo_surface_t* DecodePng(std::string_view bytes) {
    const auto read = [](void* closure, unsigned char* into, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(closure);
        // Data that ends too early becomes an error status, which Load reports.
        if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(into), length));
        return CAIRO_STATUS_SUCCESS;
    };
    return cairo_image_surface_create_from_png_stream(read, &bytes);
}

/// A PNG file, or without one the bytes of such a file.
class PngSource final : public SpriteSource {
public:
    PngSource(std::string name, std::filesystem::path file, std::string bytes = {})
        : SpriteSource(std::move(name)), file_(std::move(file)), bytes_(std::move(bytes)) {}

    Bitmap Rasterise(int width, int height) const override {
        const Surface image = Load();
        Bitmap bitmap(width, height);
        const CairoCanvas canvas(bitmap);
        cairo_scale(canvas.Context(), width / Size().x, height / Size().y);
        cairo_set_source_surface(canvas.Context(), image.get(), 0, 0);
        // Set after the source, since setting a source installs a new pattern. Padding repeats the
        // edge pixels, so filtering does not fade the border.
        cairo_pattern_set_extend(cairo_get_source(canvas.Context()), CAIRO_EXTEND_PAD);
        cairo_paint(canvas.Context());
        return bitmap;
    }

private:
    SpriteShape Measure() const override {
        const Surface image = Load();
        const Vec2 size(cairo_image_surface_get_width(image.get()), cairo_image_surface_get_height(image.get()));
        SpriteShape shape;
        // One unit is one pixel and the image hangs below the origin: 64 by 32 pixels span x from
        // 0 to 64 and y from -32 to 0, with the pivot at (32, -16).
        shape.bounds = {{0, -size.y}, {size.x, 0}};
        shape.pivot = {size.x / 2, -size.y / 2};
        return shape;
    }

    Surface Load() const {
        Surface image(file_.empty() ? DecodePng(bytes_) : cairo_image_surface_create_from_png(file_.c_str()),
                      cairo_surface_destroy);
        // Cairo reports failure through a surface with an error status, not through null.
        if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) {
            throw AssetError(fmt::format("{}: not a readable PNG image", file_.empty() ? Name() : file_.string()));
        }
        return image;
    }

    std::filesystem::path file_;
    std::string bytes_;
};

}  // namespace

std::unique_ptr<SpriteSource> MakePngSource(std::string name, std::filesystem::path file) {
    return std::make_unique<PngSource>(std::move(name), std::move(file));
}

std::unique_ptr<SpriteSource> MakePngSourceFromBytes(std::string bytes) {
    return std::make_unique<PngSource>("an image in memory", std::filesystem::path(), std::move(bytes));
}

}  // namespace vantry
