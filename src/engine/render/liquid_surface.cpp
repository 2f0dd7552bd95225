#include "engine/render/liquid_surface.h"

#include <vector>

#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"

namespace vantry {
namespace {

struct EnabledDrops {
    std::vector<const LiquidDrop*> drops;
};

}  // namespace

void LiquidDrop::Describe(Fields& fields) {
    fields("kind", kind);
}

void LiquidDrop::OnEnable() {
    Service<EnabledDrops>().drops.push_back(this);
}

void LiquidDrop::OnDisable() {
    std::erase(Service<EnabledDrops>().drops, this);
}

void LiquidSurface::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("kind", kind);
    fields("radius", style.radius);
    fields("fill", style.fill);
    fields("depth", style.depth);
    fields("rim", style.rim);
    fields("bubbles", style.bubbles);
    fields("glow", style.glow);
    fields("soft", style.soft);
}

void LiquidSurface::Draw(DrawList& list) {
    std::vector<Vec2> positions;
    for (const LiquidDrop* drop : Service<EnabledDrops>().drops) {
        if (drop->kind == kind) positions.push_back(drop->Object().DrawMatrix().origin);
    }
    list.SetTransform({});
    PaintLiquid(list, positions, style, Time::Now());
}

}  // namespace vantry
