/*
 * Passes one shared component registry through the registration function of each package in turn,
 * so that the names they add meet in a single table; a package whose components templates should
 * find needs its own call here.
 */
#include "app/components.h"

#include "engine/core/service.h"
#include "engine/scene/component_registry.h"
#include "foundation/components.h"
#include "level/components.h"
#include "meta/components.h"
#include "platform/components.h"
#include "services/components.h"
#include "state/components.h"
#include "tween/components.h"
#include "ui/components.h"

namespace vantry {

void RegisterComponents() {
    ComponentRegistry& registry = Service<ComponentRegistry>();
    RegisterPlatformComponents(registry);
    RegisterFoundationComponents(registry);
    RegisterTweenComponents(registry);
    RegisterUiComponents(registry);
    RegisterStateComponents(registry);
    RegisterLevelComponents(registry);
    RegisterMetaComponents(registry);
    RegisterServicesComponents(registry);
}

}  // namespace vantry
