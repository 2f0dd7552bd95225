#pragma once

#include "engine/render/sprite.h"
#include "engine/widgets/graphic.h"

namespace vantry {

/// The edge that a partly filled image grows from.
enum class FillOrigin { Left, Right, Bottom, Top };

/// Shows a sprite in its object's rectangle, or plain colour without one. A sprite with borders is nine-sliced.
class Image : public Graphic {
public:
    Sprite sprite;
    /// Fits the sprite inside the rectangle without stretching it.
    bool preserveAspect = false;
    /// Repeats the sprite in place of stretching it.
    bool tiled = false;
    /// The size at which the corners of a sliced sprite, or the tiles of a tiled one, are drawn.
    float artScale = 1;
    /// How much of the image shows, from 0 to 1.
    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Left;

    void Describe(Fields& fields) override;
    /// An authored UiRect that was given no size takes the sprite's.
    void Validate() override;
    void Draw(DrawList& list) override;

    /// Gives the object's UiRect the size of the sprite.
    void SetNativeSize();
};

/// Shows a window onto an endlessly repeated sprite.
class RawImage final : public Graphic {
public:
    Sprite sprite;
    /// The part shown, where the sprite runs from 0 to 1 on each axis.
    Rect uvRect{{0, 0}, {1, 1}};

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
};

}  // namespace vantry
