/*
 * Drives a wolf that runs at prey, attacks what `lmPlayer` finds within reach, and eats meat. Each
 * physics step uses the previous step's `hitPlayer` to decide whether to look around, then probes
 * its reach afresh, with the attack taking precedence over meat. `LookAround` turns what the side
 * probes met into a chase by way of `Chance` and `Chase`.
 */
#include "level/actors/red_wolf.h"

#include "engine/physics/body.h"
#include "level/actors/player_manager.h"
#include "state/data/utils.h"
#include "state/sound/sound_manager.h"

namespace vantry {
namespace {

constexpr float kSwordFightSeconds = 1;

}  // namespace

void RedWolf::Describe(Fields& fields) {
    EnemyBase::Describe(fields);
    fields("eatAnimationName", eatAnimationName);
    fields("layerMaskMeat", layerMaskMeat);
}

void RedWolf::InitSoundAttack() {
    if (const auto sounds = SoundManager::Instance()) attackAudio_ = sounds->wolfAttack;
}

void RedWolf::Start() {
    InitSoundAttack();
    JoinLevel();
    // It bites whatever kind its template names, and never shoots.
    if (eventHandle) ListenForBlows();
}

void RedWolf::FixedUpdate() {
    if (eating_ || !CanSense()) return;
    LookToBothSides();
    if (!hitPlayer) LookAround();

    hitPlayer = Reach(lmPlayer);
    if (hitPlayer) return OnPrepareAttack();

    if (const CastHit meat = Reach(layerMaskMeat)) {
        // Nothing sets this back to false, so the first meal ends the wolf's sensing for good.
        eating_ = true;
        rig->velocity = Vec2(0);
        PlayAnim(eatAnimationName, true);
        meat.collider->Object().SetActive(false);
    }
}

void RedWolf::LookAround() {
    if (hit2D) {
        // Only a new hit on the left resets this. If the left probe merely loses its prey, it
        // stays true and the last branch lets the chase run on.
        flagMove_ = false;
        if (IsSeenThrough(hit2D)) return;
        SceneObject& seen = hit2D.collider->Object();
        if (const std::optional<bool> allowed = Chance(seen)) {
            flagMove_ = true;
            return Chase(seen, *allowed);
        }
        // It stands and watches, though it may still be sliding.
        _isCanMoveToTarget = false;
        PlayIdle();
    } else if (hit2D_1 && !IsSeenThrough(hit2D_1)) {
        SceneObject& seen = hit2D_1.collider->Object();
        if (const std::optional<bool> allowed = Chance(seen)) return Chase(seen, *allowed);
        _isCanMoveToTarget = false;
    } else if (_isCanMoveToTarget && !flagMove_) {
        _isCanMoveToTarget = false;
        rig->velocity = Vec2(0);
        PlayIdle();
    }
}

std::optional<bool> RedWolf::Chance(const SceneObject& seen) const {
    // False still marks prey: for a dead hostage, `Chase` stores the target but does not run. A
    // hero whose `_checkattack` is not idle yields nullopt instead, so the wolf stops to watch.
    if (IsHostage(seen)) return IsHostageAlive(seen);
    const auto* hero = PlayerManager::instance.Get();
    if (seen.HasTag(Utils::kTagBodyPlayer) && hero && hero->_checkattack == PlayerManager::CHECKATTACK::idle)
        return IsHeroAlive(seen);
    if (seen.HasTag(Utils::kTagMeat)) return true;
    return std::nullopt;
}

void RedWolf::Chase(SceneObject& prey, bool allowed) {
    _isCanMoveToTarget = allowed;
    target = prey;
    if (allowed) OnMoveToTarget();
}

void RedWolf::OnMoveToTarget() {
    if (target) RunAtTarget();
}

void RedWolf::OnPrepareAttack() {
    rig->velocity = Vec2(0);
    if (DeathMark) return PlayIdle();
    Confront(kSwordFightSeconds, "dog");
}

void RedWolf::OnDie(EDieReason dieReason) {
    // Keeps a further blow from repeating the sound and the departure from the level.
    if (IsDead()) return;
    PlayDeath(dieReason);
    BecomeCorpse();
    if (skull) skull->SetActive(true);
    PlayClip(&SoundManager::wolfDie);
    LeaveLevel();
}

}  // namespace vantry
