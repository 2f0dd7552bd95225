/*
 * Binds each component type to the text by which templates ask for it. The texts are independent
 * of the C++ class names: renaming a class leaves templates working, while changing a text breaks
 * those that use it.
 */
#include "state/components.h"

#include "engine/scene/component_registry.h"
#include "state/bridge/bridge_data.h"
#include "state/pools/object_pooler_manager.h"
#include "state/save/data_controller.h"
#include "state/skeleton/spine_handle.h"
#include "state/sound/sound_manager.h"

namespace vantry {

void RegisterStateComponents(ComponentRegistry& registry) {
    registry.Add<BridgeData>("BridgeData");
    registry.Add<DataController>("DataController");
    registry.Add<PetDataController>("PetDataController");
    registry.Add<ObjectPooler>("ObjectPooler");
    registry.Add<ObjectPoolerManager>("ObjectPoolerManager");
    registry.Add<ObjectPoolManagerHaveScript>("ObjectPoolManagerHaveScript");
    registry.Add<SpineHandle>("SpineHandle");
    registry.Add<SoundManager>("SoundManager");
}

}  // namespace vantry
