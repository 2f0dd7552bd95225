#include "meta/components.h"

#include "engine/scene/component_registry.h"

namespace vantry {

void RegisterMetaComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace vantry
