/*
 * Takes an enemy from joining the level to lying in it as a corpse. Start enters it in the level's
 * list and connects its attack to animation events or to its event handler. Hazards and blasts
 * lead to OnDie, which starts the death animation, strips the body down to a corpse and leaves the
 * list while counting the kill. _charStage guards this path, so that a dead enemy cannot die
 * twice. Holy water wards off the hazards and blasts handled here, but not a direct call of OnDie.
 */
#include "level/actors/enemy_base.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "engine/skeleton/skeleton_view.h"
#include "level/actors/enemy_zones.h"
#include "level/actors/level_rules.h"
#include "level/flow/game_manager.h"
#include "level/flow/kill_quest.h"
#include "level/flow/map_level_manager.h"
#include "level/hazards/trap4.h"
#include "state/data/utils.h"
#include "state/pools/object_pooler_manager.h"
#include "state/skeleton/skeleton_extension.h"
#include "state/sound/sound_manager.h"

namespace vantry {
namespace {

/// An enemy that catches fire in mid-attack finishes the swing first.
constexpr float kLastSwingSeconds = 0.5f;
constexpr Vec2 kCorpseSize{0.1f, 0.01f};
constexpr Vec2 kCorpseOffset{0, -0.1f};

/// How a hazard kills, or nothing for what is not one.
std::optional<EDieReason> HarmOf(const SceneObject& met) {
    if (met.HasTag(Utils::kTagLava)) return EDieReason::Fire;
    if (met.HasTag(Utils::kTagIce)) return EDieReason::Ice;
    if (met.HasTag(Utils::kTagTrap) || met.HasTag(Utils::kTagGas) || met.HasTag(Utils::kTagArrow))
        return EDieReason::Normal;
    return std::nullopt;
}

}  // namespace

void EnemyBase::Describe(Fields& fields) {
    fields("enemyType", enemyType);
    fields("saPlayer", saPlayer);
    fields("eventHandle", eventHandle);
    fields("rig", rig);
    fields("moveSpeed", moveSpeed);
    fields("skull", skull);
    fields("gGround", gGround);
    fields("body", body);
    fields("head", head);
    fields("lmColl", lmColl);
    fields("lmPlayer", lmPlayer);
    fields("lmMapObject", lmMapObject);
    fields("layerWolf", layerWolf);
    fields("center", center);
    fields("left", left);
    fields("right", right);
    fields("ground", ground);
    fields("leftAttack", leftAttack);
    fields("rightAttack", rightAttack);
    fields("str_idle", str_idle);
    fields("str_Att", str_Att);
    fields("str_Run", str_Run);
    fields("dieAnimation", dieAnimation);
    fields("dieFireAnimation", dieFireAnimation);
    fields("dieIceAnimation", dieIceAnimation);
    fields("eatHolyWater", eatHolyWater);
    fields("idleHolyWater", idleHolyWater);
    fields("attackHolyWater", attackHolyWater);
    fields("runHolyWater", runHolyWater);
}

void EnemyBase::Start() {
    InitSoundAttack();
    JoinLevel();
    // Melee blows are reported through eventHandle, so a melee enemy without one never starts
    // listening for them.
    if (enemyType == ENEMY_TYPE::MELEE && eventHandle) ListenForBlows();
    if (enemyType == ENEMY_TYPE::RANGE) {
        // Only the plain attack shoots: with holy water it draws the bow and looses nothing.
        saPlayer->onEvent.Add(*this, [this](const std::string&) {
            if (saPlayer->AnimationName() == str_Att) Shoot();
        });
    }
}

void EnemyBase::JoinLevel() {
    if (const auto level = MapLevelManager::Instance) {
        auto& enemies = level->lstAllEnemies;
        // Start may find the enemy already listed; the search keeps it from appearing twice.
        if (std::ranges::find(enemies, Ref(this)) == enemies.end()) enemies.emplace_back(this);
    }
}

void EnemyBase::InitSoundAttack() {
    if (const auto sounds = SoundManager::Instance()) attackAudio_ = sounds->acMeleeAttack;
}

void EnemyBase::PlaySoundAttack() {
    if (const auto sounds = SoundManager::Instance()) sounds->PlaySound(attackAudio_);
}

void EnemyBase::PlayAnim(const std::string& anim, bool isLoop) {
    SkeletonExtension::PlayUnlessCurrent(*saPlayer, anim, isLoop);
}

// For calls that may come after death, such as those from timers, which would otherwise replace
// the death animation. PlayDeath uses PlayAnim instead, because a delayed death by fire plays when
// the enemy already counts as dead.
void EnemyBase::PlayAlive(const std::string& anim, bool isLoop) {
    if (!IsDead()) PlayAnim(anim, isLoop);
}

void EnemyBase::OnTakeHolyWater(SceneObject& holyWater) {
    // Set before the animation starts, so hazards are ignored from the first moment of the change.
    IsTakeHolyWater = true;
    holyWater.SetActive(false);
    PlayClip(&SoundManager::acTakeSword);
    PlayApear();
    // Waits for the length of the eatHolyWater animation before going idle, so that it is not cut
    // off.
    After(*this, saPlayer->Duration(eatHolyWater), [this] { PlayIdle(); });
}

void EnemyBase::OnExplodedAt(BombItem* /*bomb*/) {
    if (!IsTakeHolyWater) OnDie(EDieReason::Normal);
}

void EnemyBase::OnTriggerEnter(Collider& other) {
    // Several hazards can touch the enemy in quick succession; after the first deadly one the
    // stage is no longer PLAYING and the rest end here.
    if (_charStage != CHAR_STATE::PLAYING || IsTakeHolyWater) return;
    SceneObject& met = other.Object();
    const std::optional<EDieReason> harm = HarmOf(met);
    // A spring trap does its own killing, and only once.
    if (!harm || IsAtHomeIn(met.Tag()) || met.GetComponent<Trap4>()) return;

    const bool sizzles = harm == EDieReason::Fire && Sizzles();
    if (sizzles) PlayClip(&SoundManager::acLavaOnWater);
    GameManager::instance->SoftButton();
    OnDie(*harm);
    if (sizzles) ShowPooledEffect(&ObjectPoolerManager::effectDestroyPooler, Object().Position());
    // Reached only when the arrow has done harm, so one that meets a corpse or an enemy with holy
    // water is not used up here.
    if (met.HasTag(Utils::kTagArrow)) ConsumeArrow(met);
}

void EnemyBase::OnDie(EDieReason dieReason) {
    // Keeps the kill from being counted more than once.
    if (IsDead()) return;
    // Only the animation is put off for the swing. The enemy becomes a corpse and leaves the level
    // in this same call, so for that half second it is dead while still seen attacking.
    if (dieReason == EDieReason::Fire && _checkattack == CHECKATTACK::Attack) {
        _checkattack = CHECKATTACK::idle;
        StartRoutine(CountToEndAttackAndDieFire(kLastSwingSeconds));
    } else {
        PlayDeath(dieReason);
    }
    BecomeCorpse();
    // The feet are what the corpse rests on, so their box shrinks to almost nothing and lets the
    // figure lie close to the ground.
    if (auto* feet = gGround ? gGround->GetComponent<BoxCollider>() : nullptr) {
        feet->SetSize(kCorpseSize);
        feet->SetOffset(kCorpseOffset);
    }
    // Death by ice shows no skull; every other reason does, if one is set.
    if (skull && dieReason != EDieReason::Ice) skull->SetActive(true);
    PlayClip(&SoundManager::acEnemyDie);
    LeaveLevel();
}

Routine EnemyBase::CountToEndAttackAndDieFire(float waitTime) {
    co_await Seconds(waitTime);
    PlayClip(&SoundManager::acEnemyDie);
    PlayDeath(EDieReason::Fire);
}

void EnemyBase::PlayDeath(EDieReason reason) {
    switch (reason) {
        case EDieReason::Normal:
            return PlayAnim(dieAnimation, false);
        case EDieReason::Fire:
            return PlayAnim(dieFireAnimation, false);
        case EDieReason::Ice:
            return PlayAnim(dieIceAnimation, false);
        case EDieReason::Despair:
            // Despair has no animation for enemies: the corpse keeps the one that was running.
            return;
    }
}

// Order matters little to the eye but not to callers: the stage changes first, so that anything
// set off by the steps below already sees a dead enemy.
void EnemyBase::BecomeCorpse() {
    _charStage = CHAR_STATE::DIE;
    time.Dispose();
    rig->velocity = Vec2(0);
    // Replaces all earlier constraints, so a position that was frozen is released: the corpse can
    // still fall, but cannot tip over.
    rig->constraints = BodyConstraints::FreezeRotation();
    Object().SetRotation(0);
    if (body) body->SetActive(false);
    if (head) head->SetActive(false);
    // The feet stay active, unlike body and head, and move to the layer for the dead so that
    // collision rules can tell them from a living enemy's.
    if (gGround) gGround->SetLayer(Layers::Index("DeadBody"));
}

void EnemyBase::LeaveLevel() {
    // The enemy is off the list before the kill is counted, so whatever CountKill looks at no
    // longer includes it. Erasing one that was never listed does nothing.
    if (const auto level = MapLevelManager::Instance) std::erase(level->lstAllEnemies, Ref(this));
    CountKill();
}

}  // namespace vantry
