#include "level/components.h"

#include "engine/scene/component_registry.h"
#include "level/flow/components.h"

namespace vantry {

void RegisterLevelComponents(ComponentRegistry& registry) {
    RegisterFlowComponents(registry);
}

}  // namespace vantry
