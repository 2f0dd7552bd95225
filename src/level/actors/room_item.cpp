/*
 * Sets up a room decoration as the goal of a level and settles how it is won or lost. `Start`
 * dresses it, then either records it as the prize or, if the player owns it already, swaps it for
 * a chest and changes the quest. After that the triggers decide: lava may burn it and lose the
 * goal, while the hero's touch wins the level unless it is already lost.
 */
#include "level/actors/room_item.h"

#include <algorithm>
#include <utility>

#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/scene/instantiate.h"
#include "engine/skeleton/skeleton_view.h"
#include "level/actors/level_rules.h"
#include "level/actors/player_manager.h"
#include "level/flow/map_level_manager.h"
#include "level/hazards/base_cannon.h"
#include "meta/rooms/room_items.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"
#include "state/skeleton/skeleton_extension.h"
#include "state/sound/sound_manager.h"

namespace vantry {
namespace {

constexpr float kFlashDelay = 0.3f;
constexpr float kShownSize = 0.8f;

/// Decorations come in all sizes, but each must fit the same body.
void Dress(SkeletonView& view, ERoomItem item) {
    // The skin must be on before the bounds are read, since the scale is worked out from them.
    SkeletonExtension::ChangeSkin(view, UtilEx::NameSkin(item));
    const Vec2 size = view.LocalBounds().Size();
    // The longer side comes out at 0.8: a skin of 2 by 1 is scaled by 0.4 and shows as 0.8 by 0.4.
    view.Object().SetLocalScale(Vec2(kShownSize / std::max(size.x, size.y)));
}

}  // namespace

void RoomItem::Describe(Fields& fields) {
    fields("chest", chest);
    fields("roomId", roomId);
    fields("id", id);
    fields("dieAnimation", dieAnimation);
    fields("idleAnimation", idleAnimation);
    fields("falling", falling);
    fields("flashEffect", flashEffect);
    fields("smokeEffect", smokeEffect);
    fields("skeleton", skeleton);
}

void RoomItem::Start() {
    const ERoomItem item = RoomItemAt(roomId, id);
    Dress(*skeleton, item);

    MapLevelManager& level = *MapLevelManager::Instance;
    // In a level with another quest the item is dressed but never becomes the goal.
    if (level.eQuestType != EQuestType::CollectRoomItem) return;
    if (DataController::instance->SaveItems.at(static_cast<std::size_t>(item)).unlock) return GiveWayToChest();

    GameManager::instance->LevelContainRoomItem = true;
    Utils::roomId = roomId;
    Utils::roomItemId = id;
    if (!falling) level.trTarget = Object();
}

void RoomItem::GiveWayToChest() {
    MapLevelManager& level = *MapLevelManager::Instance;
    level.eQuestType = EQuestType::OpenChest;
    level.trTarget = Instantiate(*chest, {.parent = Object().Parent(), .position = Object().Position()});
    // Left untied, the chest would drop as the level begins.
    for (Joint* joint : level.Object().GetComponentsInChildren<Joint>()) {
        // Only joints that held this item are moved to the chest; the others keep their bodies.
        if (joint->connectedBody.Get() == GetComponent<Body>())
            joint->connectedBody = level.trTarget->GetComponent<Body>();
    }
    Object().SetActive(false);
    // The banner is written from the quest type set above, so this has to follow that change.
    GameManager::instance->OnInitQuestText(level.eQuestType);
}

void RoomItem::OnTriggerEnter(Collider& other) {
    const SceneObject& object = other.Object();
    // The first touch of lava sets the latch even if `CanGoalBurn` then refuses, so later lava has
    // no effect. The tag is tested first, so that other objects do not use the latch up.
    if (object.HasTag(Utils::kTagLava) && !std::exchange(touchedByLava_, true) && CanGoalBurn()) Burn(object);
    if (object.HasTag(Utils::kTagBodyPlayer) && !IsLevelLost()) MeetHero();
}

void RoomItem::OnCollisionEnter(const Collision& collision) {
    SmashCannonUnder(collision.object);
}

void RoomItem::Burn(const SceneObject& lava) {
    skeleton->SetAnimation(0, dieAnimation, false);
    smokeEffect->SetActive(true);
    LoseGoalTo(lava);
}

void RoomItem::MeetHero() {
    GameManager& game = *GameManager::instance;
    // Flag and state are set before `OnWin`, so that it already finds the item taken and the level
    // won.
    game.FlagGetRoomItem = true;
    game.gameState = EGameState::Win;
    PlayerManager::instance->OnWin(true, true);
    PlayClip(&SoundManager::acOpenChest);
    After(*this, kFlashDelay, [this] {
        flashEffect->SetActive(true);
        skeleton->SetAnimation(0, idleAnimation, true);
    });
}

}  // namespace vantry
