/*
 * Ties the names that templates use for device components to their C++ types, so that templates
 * can have them made.
 */
#include "level/hazards/device_components.h"

#include "engine/scene/component_registry.h"
#include "level/hazards/cannon.h"
#include "level/hazards/cannon_ball.h"
#include "level/hazards/mine_hand_control.h"
#include "level/hazards/mine_item.h"
#include "level/hazards/movement_platform.h"
#include "level/hazards/portal_item.h"
#include "level/hazards/saw.h"
#include "level/hazards/stones.h"
#include "level/hazards/sword.h"
#include "level/hazards/trap4.h"
#include "level/hazards/trap_arrow.h"

namespace vantry {

void RegisterDeviceComponents(ComponentRegistry& registry) {
    // The string is what templates refer to. If a type is renamed in the code, its string has to
    // stay, or templates that use the old name no longer match.
    registry.Add<ArrowTrapArrow>("ArrowTrapArrow");
    // Registered beside `Cannon`, but it does less: it does not join the level's list of enemy
    // cannons, and carrying neither marker, it is not found by blasts or by `SmashCannonUnder`.
    registry.Add<BaseCannon>("BaseCannon");
    registry.Add<BigStoneItem>("BigStoneItem");
    registry.Add<Block>("Block");
    registry.Add<BombItem>("BombItem");
    registry.Add<Cannon>("Cannon");
    registry.Add<CannonAttackHandler>("CannonAttackHandler");
    registry.Add<CannonBall>("CannonBall");
    registry.Add<CharacterWeaponAttack>("CharacterWeaponAttack");
    registry.Add<HeadDragon>("HeadDragon");
    registry.Add<MineHandControl>("MineHandControl");
    registry.Add<MineItem>("MineItem");
    registry.Add<MovementPlatform>("MovementPlatform");
    registry.Add<PortalItem>("PortalItem");
    registry.Add<Saw>("Saw");
    registry.Add<Sword>("Sword");
    registry.Add<Trap4>("Trap4");
    registry.Add<TrapArrow>("TrapArrow");
}

}  // namespace vantry
