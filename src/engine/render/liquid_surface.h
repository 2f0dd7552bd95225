#pragma once

#include <string>

#include "engine/render/liquid_painter.h"
#include "engine/render/renderer.h"

namespace vantry {

/// Marks its object as a particle of a liquid or gas, for as long as it is enabled. It draws nothing by itself.
class LiquidDrop final : public Component {
public:
    /// Names the LiquidSurface that draws it. Read when the drop is enabled.
    std::string kind;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string enabledKind_;
};

/// Draws every enabled LiquidDrop of its kind, wherever in the scene, as one body.
class LiquidSurface final : public Renderer {
public:
    std::string kind;
    LiquidStyle style;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

private:
    LiquidPainter painter_;
    std::vector<Vec2> positions_;
};

}  // namespace vantry
