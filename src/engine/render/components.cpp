/*
 * Adds the render components to the registry it is given, each under a string equal to its class
 * name.
 */
#include "engine/render/components.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/liquid_surface.h"
#include "engine/render/particle_effect.h"
#include "engine/render/polygon_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/component_registry.h"

namespace vantry {

// The strings are separate from the C++ names: renaming a class leaves its string as it was, so a
// change to one has to be matched by hand.
void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Add<Camera>("Camera");
    registry.Add<LineRenderer>("LineRenderer");
    registry.Add<LiquidDrop>("LiquidDrop");
    registry.Add<LiquidSurface>("LiquidSurface");
    registry.Add<ParticleEffect>("ParticleEffect");
    registry.Add<PolygonRenderer>("PolygonRenderer");
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<TrailRenderer>("TrailRenderer");
}

}  // namespace vantry
