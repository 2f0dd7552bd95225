#pragma once

#include "engine/render/draw_list.h"

namespace vantry {

/// A look that several sprite renderers can share: a change shows on all of them.
struct Material {
    /// Multiplies each renderer's own colour.
    Color color;
    /// When set, it is drawn in the place and size of each renderer's own sprite.
    Sprite mainTexture;
    /// How the pixels are put on the screen.
    Blend shader = Blend::Normal;
};

}  // namespace vantry
