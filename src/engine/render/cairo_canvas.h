#pragma once

#include <cairo.h>

#include "engine/render/picture.h"

namespace vantry {

/// A cairo context that paints into a bitmap for as long as it lives. Private to the rasterisers.
class CairoCanvas {
public:
    explicit CairoCanvas(Bitmap& bitmap)
        : surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                       CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                       bitmap.width * static_cast<int>(sizeof(std::uint32_t)))),
          context_(cairo_create(surface_)) {}
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;
    ~CairoCanvas() {
        cairo_destroy(context_);
        cairo_surface_destroy(surface_);
    }

    cairo_t* Context() const { return context_; }

private:
    cairo_surface_t* surface_;
    cairo_t* context_;
};

}  // namespace vantry
