/*
 * Registers the level's components under the names that templates use, first through the
 * registration function of each subfolder and then directly for sticks, liquids and walls, and
 * finally adds the level sources.
 */
#include "level/components.h"

#include "engine/scene/component_registry.h"
#include "level/actors/components.h"
#include "level/flow/components.h"
#include "level/hazards/device_components.h"
#include "level/hazards/liquids.h"
#include "level/hazards/wall.h"
#include "level/input/stick_barrier.h"
#include "level/intro/components.h"
#include "level/layout/level_builder.h"
#include "level/ropes/components.h"

namespace vantry {

void RegisterLevelComponents(ComponentRegistry& registry) {
    RegisterActorComponents(registry);
    RegisterDeviceComponents(registry);
    RegisterRopeComponents(registry);
    RegisterFlowComponents(registry);
    RegisterIntroComponents(registry);

    registry.Add<StickBarrier>("StickBarrier");
    registry.Add<HeadStick>("HeadStick");

    // The string is the key that templates look up, so its spelling has to stay as it is even if
    // the class is renamed.
    registry.Add<WaterCollison>("WaterCollison");
    registry.Add<LavaController>("LavaController");
    registry.Add<IceWaterController>("IceWaterController");
    registry.Add<GasController>("GasController");
    registry.Add<ChildUnit>("ChildUnit");
    registry.Add<SpawnObject>("SpawnObject");
    registry.Add<Wall>("Wall");

    AddLevelSources();
}

}  // namespace vantry
