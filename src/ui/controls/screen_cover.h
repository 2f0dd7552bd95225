#pragma once

#include <algorithm>

#include "engine/widgets/canvas.h"
#include "engine/widgets/ui_rect.h"

namespace vantry {

/// Enlarges a centred backdrop, without stretching it, whenever it would not cover the window.
class ScreenCover final : public Component {
public:
    void LateUpdate() override {
        const Vec2 needed = Canvas::ScreenArea().Size() / LocalRectOf(Object()).Size();
        Object().SetLocalScale(Vec2(std::max({1.f, needed.x, needed.y})));
    }
};

}  // namespace vantry
