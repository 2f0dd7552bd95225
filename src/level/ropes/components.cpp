/*
 * Registers the rope components with the registry under fixed names; a template that uses one must
 * give exactly the name written here, so renaming it breaks that template.
 */
#include "level/ropes/components.h"

#include "engine/scene/component_registry.h"
#include "level/ropes/attacher.h"
#include "level/ropes/chain.h"
#include "level/ropes/rope.h"
#include "level/ropes/stretch_bridge.h"

namespace vantry {

void RegisterRopeComponents(ComponentRegistry& registry) {
    registry.Add<Attacher>("Attacher");
    registry.Add<Chain>("Chain");
    registry.Add<Rope>("Rope");
    registry.Add<RopeMaker>("RopeMaker");
    registry.Add<RopeNode>("RopeNode");
    registry.Add<StretchBridge>("StretchBridge");
}

}  // namespace vantry
