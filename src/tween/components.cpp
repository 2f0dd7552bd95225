/*
 * Registers nothing: the body is empty and leaves the registry unchanged.
 */
#include "tween/components.h"

#include "engine/scene/component_registry.h"

namespace vantry {

void RegisterTweenComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace vantry
