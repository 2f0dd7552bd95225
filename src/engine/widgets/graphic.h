#pragma once

#include "engine/render/renderer.h"

namespace vantry {

/// The base of what a canvas shows in an object's rectangle. `Draw` paints in `LocalBounds` with `color`; the canvas
/// has already set the list's transform, clip and group alpha.
class Graphic : public Renderer {
public:
    Color color;
    /// Makes the rectangle catch the pointer, as a popup's dim does. Controls catch it without this.
    bool raycastTarget = false;
    /// Multiplies the picture without touching `color`. A control sets it to look pressed or locked.
    Color stateTint;

    void Describe(Fields& fields) override;
    Rect LocalBounds() const override;

    void SetAlpha(float alpha) { color.a = alpha; }
};

}  // namespace vantry
