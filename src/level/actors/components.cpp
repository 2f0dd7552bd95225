/*
 * Enters the level's actors in the component registry, pairing each class with the name by which
 * templates refer to it.
 */
#include "level/actors/components.h"

#include "engine/scene/component_registry.h"
#include "level/actors/change_dir_controller.h"
#include "level/actors/chest.h"
#include "level/actors/enemy_ghost.h"
#include "level/actors/enemy_kinds.h"
#include "level/actors/enemy_zones.h"
#include "level/actors/gems.h"
#include "level/actors/head_player.h"
#include "level/actors/holy_water_item.h"
#include "level/actors/hostage_manager.h"
#include "level/actors/player_manager.h"
#include "level/actors/red_wolf.h"
#include "level/actors/room_item.h"

namespace vantry {

// The names are plain strings, separate from the class names they repeat. Renaming a class
// therefore does not rename its entry, and changing a string breaks the templates that use the old
// one. A new actor needs a line here as well as the include of its header. CharsBase and EnemyBase
// have no entry of their own, so a template cannot ask for them by name through this list.
void RegisterActorComponents(ComponentRegistry& registry) {
    registry.Add<ChangeDirController>("ChangeDirController");
    registry.Add<Chest>("Chest");
    // Derives from BaseItem and not from Chest, so it is a component of its own and needs a
    // separate entry.
    registry.Add<ChestItem>("ChestItem");
    registry.Add<EnemyGhost>("EnemyGhost");
    registry.Add<EnemyHandleEvent>("EnemyHandleEvent");
    registry.Add<EnemyIce>("EnemyIce");
    registry.Add<EnemyLava>("EnemyLava");
    registry.Add<EnemyManager>("EnemyManager");
    registry.Add<EnemyMelee>("EnemyMelee");
    registry.Add<EnemyMonster>("EnemyMonster");
    registry.Add<EnemyRange>("EnemyRange");
    registry.Add<GemHandles>("GemHandles");
    registry.Add<Gems>("Gems");
    registry.Add<GhostAttack>("GhostAttack");
    registry.Add<GroundEnemy>("GroundEnemy");
    registry.Add<HeadEnemy>("HeadEnemy");
    registry.Add<HeadPlayer>("HeadPlayer");
    registry.Add<HolyWaterHostage>("HolyWaterHostage");
    registry.Add<HolyWaterItem>("HolyWaterItem");
    registry.Add<HostageManager>("HostageManager");
    registry.Add<PlayerManager>("PlayerManager");
    registry.Add<RedWolf>("RedWolf");
    registry.Add<RoomItem>("RoomItem");
    registry.Add<WolfMeat>("WolfMeat");
}

}  // namespace vantry
