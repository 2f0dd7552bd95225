#include "meta/components.h"

#include "engine/scene/component_registry.h"
#include "meta/level_end/components.h"
#include "meta/menu/components.h"

namespace vantry {

void RegisterMetaComponents(ComponentRegistry& registry) {
    RegisterLevelEndComponents(registry);
    RegisterMenuComponents(registry);
}

}  // namespace vantry
