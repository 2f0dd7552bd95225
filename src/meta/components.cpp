/*
 * Gathers the component lists of the menu, level-end and popup folders into one call, passing the
 * same registry to each in turn, so a new folder's list needs its own line here.
 */
#include "meta/components.h"

#include "engine/scene/component_registry.h"
#include "meta/level_end/components.h"
#include "meta/menu/components.h"
#include "meta/popups/castle/components.h"
#include "meta/popups/pets/components.h"
#include "meta/popups/rewards/components.h"
#include "meta/popups/skins/components.h"

namespace vantry {

void RegisterMetaComponents(ComponentRegistry& registry) {
    RegisterCastleComponents(registry);
    RegisterRewardComponents(registry);
    RegisterLevelEndComponents(registry);
    RegisterMenuComponents(registry);
    RegisterPetComponents(registry);
    RegisterSkinShopComponents(registry);
}

}  // namespace vantry
