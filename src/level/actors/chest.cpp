/*
 * Runs the chest as a goal that is either reached or destroyed. Trigger contacts decide: lava may
 * lead to Burn, and the hero's body leads to Open unless the level is lost. Open declares the win
 * at once and releases the gems, and the lid follows after a short delay; the end of the lid
 * animation, awaited since Start, sets off the particles and calls OnWin again.
 */
#include "level/actors/chest.h"

#include <utility>

#include "engine/physics/body.h"
#include "engine/render/particle_effect.h"
#include "engine/skeleton/skeleton_view.h"
#include "level/actors/gems.h"
#include "level/actors/level_rules.h"
#include "level/actors/player_manager.h"
#include "level/flow/map_level_manager.h"
#include "level/hazards/base_cannon.h"
#include "state/data/utils.h"
#include "state/skeleton/skeleton_extension.h"
#include "state/sound/sound_manager.h"

namespace vantry {
namespace {

constexpr float kLidDelay = 0.2f;

}  // namespace

void Chest::Describe(Fields& fields) {
    fields("fallingChest", fallingChest);
    fields("saChest", saChest);
    fields("animOpen", animOpen);
    fields("animFire", animFire);
    fields("spawnGem", spawnGem);
    fields("chestParticle", chestParticle);
    fields("fireParticle", fireParticle);
}

void Chest::PlayAnim(SkeletonView& view, const std::string& animation, bool loop) {
    SkeletonExtension::PlayUnlessCurrent(view, animation, loop);
}

void Chest::OnEnable() {
    rig2d = GetComponent<Body>();
}

void Chest::Start() {
    if (chestParticle) chestParticle->Object().SetActive(true);
    MapLevelManager& level = *MapLevelManager::Instance;
    if (level.eQuestType == EQuestType::OpenChest && !fallingChest) level.trTarget = Object();

    saChest->onComplete.Add(*this, [this](const std::string&) {
        // The end of any animation on this view arrives here, so one such as animFire must be kept
        // from counting as a win.
        if (saChest->AnimationName() != animOpen) return;
        if (chestParticle) chestParticle->Play();
        PlayerManager::instance->OnWin(true, false);
    });
}

void Chest::OnTriggerEnter(Collider& other) {
    const SceneObject& object = other.Object();
    // The flag is set on the first touch of lava, before CanGoalBurn is asked. If that touch does
    // not burn the chest, later lava does not ask again.
    if (object.HasTag(Utils::kTagLava) && !std::exchange(hasDetect, true) && CanGoalBurn()) Burn(object);
    if (object.HasTag(Utils::kTagBodyPlayer) && !IsLevelLost()) Open();
}

void Chest::OnCollisionEnter(const Collision& collision) {
    SmashCannonUnder(collision.object);
}

void Chest::Burn(const SceneObject& lava) {
    saChest->SetAnimation(0, animFire, false);
    fireParticle->Object().SetActive(true);
    LoseGoalTo(lava);
}

void Chest::Open() {
    GameManager::instance->gameState = EGameState::Win;
    // Pins the chest on both axes so that it cannot fall or be pushed while it opens.
    rig2d->constraints.freezeX = rig2d->constraints.freezeY = true;
    PlayerManager::instance->OnWin(true, false);
    PlayClip(&SoundManager::acOpenChest);
    MapLevelManager::Instance->FetchGemObject(spawnGem);
    spawnGem->Object().SetActive(true);
    // PlayAnim skips an animation that is already current, so touching the chest again does not
    // restart the lid.
    After(*this, kLidDelay, [this] { PlayAnim(*saChest, animOpen, false); });
}

}  // namespace vantry
