/*
 * Settles what happens when particles of liquid meet each other, stone, gems and the hero. Water,
 * lava and ice water each set through ChangeStone in their own trigger handler; lava also burns
 * gems, and lava, ice water and gas kill a hero without holy water. A moving pin that leaves a
 * particle starts the pouring sound, held to one by a flag on the game manager that the particles
 * share. Gas drifts only when its source updates it.
 */
#include "level/hazards/liquids.h"

#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "level/actors/level_rules.h"
#include "level/actors/player_manager.h"
#include "level/flow/game_manager.h"
#include "level/hazards/mine_item.h"
#include "level/input/stick_barrier.h"
#include "state/data/utils.h"
#include "state/pools/object_pooler_manager.h"
#include "state/sound/sound_manager.h"

namespace vantry {
namespace {

constexpr float kPourSoundDelay = 0.2f;
constexpr int kGemSmokePercent = 11;
constexpr float kDriftSeconds = 1;

/// The sound of a liquid starting to pour, a moment later. It stops with `host`.
Routine PlaySoundLavaApear(float delay) {
    co_await Seconds(delay);
    PlayClip(&SoundManager::acLavaApear);
}

void PlayPourSound(Component& host) {
    if (SoundManager::Instance()) host.StartRoutine(PlaySoundLavaApear(kPourSoundDelay));
}

/// Stone that liquid sets on. Boulders and mines are tagged as stone too, but leave it running.
bool SetsLiquid(const SceneObject& other) {
    // The tag is shared, so boulders are told apart by their exact names. A mine is looked for
    // among the parents, so that a collider on its child counts too.
    return other.HasTag(Utils::kTagStone) && other.Name() != "BigStone" && other.Name() != "BigStoneBomb" &&
           !other.GetComponentInParent<MineItem>();
}

bool IsIceStone(const SceneObject& other) {
    const Unit* unit = other.GetComponentInParent<Unit>();
    // Stone that is no particle has no unit and counts as plain stone.
    return unit && unit->StoneState == Unit::EStoneState::IceStone;
}

Unit* ParticleOf(const SceneObject& trigger) {
    // Null if the trigger has no `ChildUnit`, or one that names no particle, so callers have to
    // test the result.
    const auto* child = trigger.GetComponent<ChildUnit>();
    return child ? child->myUnit.Get() : nullptr;
}

bool IsUnprotectedHero(const SceneObject& other) {
    return other.HasTag(Utils::kTagBodyPlayer) && !PlayerManager::instance->IsTakeHolyWater;
}

}  // namespace

void LiquidUnit::PlaySoundLava() {
    PlayPourSound(*this);
}

void LiquidUnit::OnCollisionExit(const Collision& collision) {
    if (!collision.object.HasTag(Utils::kTagStickBarrier)) return;
    const auto* pin = collision.object.GetComponent<StickBarrier>();
    // A particle leaving a pin at rest makes no sound. `pourHeard_` points to a flag in the game
    // manager, so the first particle sets it for all that use the same flag.
    if (pin && pin->beginMove && !std::exchange((*GameManager::instance).*pourHeard_, true)) PlaySoundLava();
}

WaterCollison::WaterCollison() : LiquidUnit(&GameManager::FlagSoundWaterStickbarrie) {}

void WaterCollison::OnTriggerEnter(Collider& other) {
    const SceneObject& met = other.Object();
    if (met.HasTag(Utils::kTagIce)) {
        // Ice water's own handler does not react to water, so both particles are set from this
        // side.
        if (Unit* iceWater = ParticleOf(met)) iceWater->ChangeStone(true);
        ChangeStone(true);
    } else if (met.HasTag(Utils::kTagLava)) {
        Unit* lava = ParticleOf(met);
        // Without a particle behind the lava trigger neither side sets, and the water stays
        // liquid.
        if (!lava) return;
        lava->ChangeStone(false);
        ChangeStone(false);
    } else if (SetsLiquid(met)) {
        if (!std::exchange(hasVibrated_, true)) GameManager::instance->VibrateStone();
        // The kind of stone carries over: water that touches ice stone becomes ice, and other
        // stone makes it plain.
        ChangeStone(IsIceStone(met));
    }
}

LavaController::LavaController() : LiquidUnit(&GameManager::FlagSoundLavaStickbarrie) {}

void LavaController::OnTriggerEnter(Collider& other) {
    // Lava that has set no longer burns gems or kills.
    if (activeChangeStone) return;
    SceneObject& met = other.Object();
    if (SetsLiquid(met)) {
        ChangeStone(false);
        GameManager::instance->VibrateStone();
    } else if (met.HasTag(Utils::kTagWin)) {
        Burn(met);
    } else if (IsUnprotectedHero(met)) {
        SignalHeroDeath();
        PlayerManager::instance->OnDeath(EDieReason::Fire);
    }
}

void LavaController::Burn(SceneObject& gem) {
    GameManager& game = *GameManager::instance;
    // Only the first gem to burn gives the warning and the sound; later ones are just counted and
    // removed.
    if (!std::exchange(game.FlagGemMeetLava, true)) {
        game.WarningButton();
        PlayClip(&SoundManager::acLavaOnWater);
    }
    // With 2 gems left, the first to burn leaves 1 and the hero goes on; the second leaves 0 and
    // he dies of despair.
    if (--game.TotalGems <= 0) PlayerManager::instance->OnDeath(EDieReason::Despair);
    gem.SetLayer(0);
    gem.SetActive(false);
    // A draw of 10 shows the effect and one of 11 does not, so most gems vanish without it.
    if (Random::Range(0, 100) < kGemSmokePercent) {
        ShowPooledEffect(&ObjectPoolerManager::effectDestroyPooler, Object().Position());
    }
}

// Shares its flag with lava, so in a level with both, the first to pour past a pin makes the sound
// for the two.
IceWaterController::IceWaterController() : LiquidUnit(&GameManager::FlagSoundLavaStickbarrie) {}

void IceWaterController::OnTriggerEnter(Collider& other) {
    if (activeChangeStone) return;
    const SceneObject& met = other.Object();
    // Matches any name that contains the word, unlike the exact names in `SetsLiquid`, so numbered
    // copies are left out as well.
    const bool isStone = SetsLiquid(met) && met.Name().find("FallingStone") == std::string::npos;
    if (isStone || met.HasTag(Utils::kTagLava)) {
        // Lava gives plain stone, since `isStone` is false for it; only ice stone passes ice on.
        ChangeStone(isStone && IsIceStone(met));
        GameManager::instance->VibrateStone();
    } else if (IsUnprotectedHero(met)) {
        // The sound depends on what the signal returns, but the death is reported either way.
        if (SignalHeroDeath()) PlayClip(&SoundManager::acLavaOnWater);
        PlayerManager::instance->OnDeath(EDieReason::Ice);
    }
}

void GasController::OnUpdate(float deltaTime) {
    timeFly -= deltaTime;
    if (timeFly > 0) return;
    // Uses the rotation drawn at the last turn, and the next line draws the one for the turn
    // after. Each heading is thus picked one drift ahead, and the velocity is set once per
    // `kDriftSeconds`.
    rid->velocity = Rotated({0, speedMove}, Object().Rotation());
    Object().SetRotation(static_cast<float>(Random::Range(-360, 360)));
    timeFly = kDriftSeconds;
}

void GasController::OnTriggerEnter(Collider& other) {
    if (IsUnprotectedHero(other.Object())) PlayerManager::instance->OnDeath(EDieReason::Normal);
}

void SpawnObject::PlaySoundLava() {
    PlayPourSound(*this);
}

void SpawnObject::Describe(Fields& fields) {
    fields("gGems", gGems);
    fields("_spawnType", _spawnType);
}

void SpawnObject::Start() {
    // Only a lava source sounds from the start; other pours are heard when a pin moves.
    if (_spawnType == MapLevelManager::SPAWNTYPE::LAVA) PlaySoundLava();
}

void SpawnObject::Update() {
    if (_spawnType != MapLevelManager::SPAWNTYPE::GAS) return;
    // The source drives its gas particles, so they stop drifting if it is no longer updated.
    // Entries must not be null.
    for (const Ref<Unit>& particle : gGems) particle->OnUpdate(Time::Delta());
}

}  // namespace vantry
