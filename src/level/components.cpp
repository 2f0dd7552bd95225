#include "level/components.h"

#include "engine/scene/component_registry.h"
#include "level/actors/components.h"
#include "level/flow/components.h"
#include "level/ropes/components.h"

namespace vantry {

void RegisterLevelComponents(ComponentRegistry& registry) {
    RegisterActorComponents(registry);
    RegisterRopeComponents(registry);
    RegisterFlowComponents(registry);
}

}  // namespace vantry
