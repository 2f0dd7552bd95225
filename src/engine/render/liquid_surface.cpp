#include "engine/render/liquid_surface.h"

#include <map>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"

namespace vantry {
namespace {

/// For each kind, its enabled drops in the order they were enabled.
struct EnabledDrops {
    std::map<std::string, std::vector<const LiquidDrop*>, std::less<>> kinds;
};

}  // namespace

void LiquidDrop::Describe(Fields& fields) {
    fields("kind", kind);
}

void LiquidDrop::OnEnable() {
    enabledKind_ = kind;
    Service<EnabledDrops>().kinds[enabledKind_].push_back(this);
}

void LiquidDrop::OnDisable() {
    std::erase(Service<EnabledDrops>().kinds[enabledKind_], this);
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

// Where the physics last put each drop, not where the frame's blend between two steps shows it: so the surface is
// traced once a step.
void LiquidSurface::Draw(DrawList& list) {
    positions_.clear();
    const auto& kinds = Service<EnabledDrops>().kinds;
    if (const auto drops = kinds.find(kind); drops != kinds.end()) {
        for (const LiquidDrop* drop : drops->second) positions_.push_back(drop->Object().Position());
    }
    list.SetTransform({});
    painter_.Paint(list, positions_, style, Time::Now());
}

}  // namespace vantry
