/*
 * Gives liquid and gas particles their shared behaviour. For liquids, `ChangeStone` switches the
 * physics to stone at once, and a routine swaps the look shortly after, sometimes with steam and a
 * sound. For gas, `BeginCreateGas` draws the size, lift and speed.
 */
#include "level/hazards/unit.h"

#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "level/flow/game_manager.h"
#include "state/pools/object_pooler_manager.h"

namespace vantry {
namespace {

constexpr int kStoneLayer = 9;
constexpr float kCoolingSeconds = 0.1f;
constexpr int kSteamPercent = 10;

}  // namespace

void Unit::ChangeStone(bool isIce) {
    // A later call changes nothing, not even the kind of stone, so particles that touch many
    // others start one routine.
    if (std::exchange(activeChangeStone, true)) return;
    colliderBegin->Object().SetLayer(kStoneLayer);
    rid->material = GameManager::instance->matStone;
    colliderBegin->SetMaterial(GameManager::instance->matStone);
    StoneState = isIce ? EStoneState::IceStone : EStoneState::Stone;
    StartRoutine(DelayChangeStone(isIce));
}

Routine Unit::DelayChangeStone(bool isIce) {
    co_await Seconds(kCoolingSeconds);
    // Turning off `check` ends its being recognised as liquid; until then, for the cooling time,
    // it is stone in physics but still tagged as liquid. Missing decorations are skipped.
    for (const Ref<SceneObject>& liquidPart : {check, Ref(sp->Object()), effect, effect2}) {
        if (liquidPart) liquidPart->SetActive(false);
    }
    stoneRenderer->Object().SetActive(true);
    ChangeStoneType(isIce);

    // About one change in ten asks for steam, and the sound plays only if an effect was shown.
    if (Random::Range(0, 100) < kSteamPercent &&
        ShowPooledEffect(&ObjectPoolerManager::effectWaterFirePooler, Object().Position())) {
        GameManager::instance->PlaySoundLavaOnWater();
    }
}

void Unit::ChangeStoneType(bool isIce) {
    stoneRenderer->sprite = isIce ? iceStoneSprite : stoneSprite;
}

void Unit::DisableSprite() {
    // Without other looks the particle keeps the sprite it has.
    if (spriteGem.empty()) return;
    sp->sprite = spriteGem[static_cast<std::size_t>(Random::Range(0, static_cast<int>(spriteGem.size())))];
}

void Unit::BeginCreateGas() {
    // A single draw fills all three axes, so the particle keeps its proportions.
    Object().SetLocalScale3D(Vec3(Random::Range(0.5f, 1.0f)));
    // `isGravity` switches the pull off, and must be set before this call to count.
    rid->gravityScale = isGravity ? 0 : 0.1f;
    speedMove = Random::Range(1.0f, 1.5f);
}

void Unit::Describe(Fields& fields) {
    fields("spriteGem", spriteGem);
    fields("spawnType", spawnType);
    fields("effect", effect);
    fields("effect2", effect2);
    fields("sp", sp);
    fields("rid", rid);
    fields("check", check);
    fields("colliderBegin", colliderBegin);
    fields("stoneRenderer", stoneRenderer);
    fields("stoneSprite", stoneSprite);
    fields("iceStoneSprite", iceStoneSprite);
    fields("speedMove", speedMove);
    fields("isGravity", isGravity);
    fields("timeFly", timeFly);
}

}  // namespace vantry
