#include "level/components.h"

#include "engine/scene/component_registry.h"
#include "level/actors/components.h"
#include "level/flow/components.h"

namespace vantry {

void RegisterLevelComponents(ComponentRegistry& registry) {
    RegisterActorComponents(registry);
    RegisterFlowComponents(registry);
}

}  // namespace vantry
