/*
 * Registers the egg piece, the dancing pet and the pets popup under the names by which templates
 * refer to them.
 */
#include "meta/popups/pets/components.h"

#include "engine/scene/component_registry.h"
#include "meta/popups/pets/egg_shard.h"
#include "meta/popups/pets/pet_follower_dance.h"
#include "meta/popups/pets/popup_easter.h"

namespace vantry {

void RegisterPetComponents(ComponentRegistry& registry) {
    registry.Add<EggShard>("EggShard");
    registry.Add<PetFollowerDance>("PetFollowerDance");
    registry.Add<PopupEaster>("PopupEaster");
}

}  // namespace vantry
