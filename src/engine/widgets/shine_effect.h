#pragma once

#include "engine/widgets/graphic.h"

namespace vantry {

/// A slanted streak of light that sweeps across its object's rectangle again and again, for as long as it is enabled.
/// List it after the image that it shines on.
class ShineEffect final : public Graphic {
public:
    /// The streak's width, as a fraction of the rectangle's height.
    float width = 0.9f;
    /// Seconds that a sweep takes, and seconds from one sweep to the next.
    float duration = 0.9f;
    float period = 2.4f;
    /// The margin left dark, so that the light keeps inside an outline and round corners.
    Vec2 inset{0};

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;
};

}  // namespace vantry
