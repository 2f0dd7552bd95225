/*
 * Moves the hero one physics step at a time: probes fill the hit fields, and friction, hops and
 * speed follow from them. Once no sticks are left, a short wait begun on the ground sets
 * `beginMove` and `heading_`, and `Walk` then drives him that way. With holy water he scans for
 * something to approach or attack until `beginMove` is set. `FixedUpdate` settles the grip before
 * the moves, because `Walk` and `OnMoveToTarget` may take it away again.
 */
#include "engine/physics/body.h"
#include "engine/skeleton/skeleton_view.h"
#include "level/actors/level_rules.h"
#include "level/actors/player_manager.h"
#include "level/flow/map_level_manager.h"
#include "state/data/utils.h"

namespace vantry {
namespace {

constexpr float kGroundProbeLength = 0.15f;
constexpr float kSetOffDelay = 0.25f;
constexpr float kHopSpeed = 4;

/// Enough to hold him on the steepest ramp.
constexpr float kStandingFriction = 4;

CastHit Probe(const SceneObject& from, const SceneObject& to, LayerMask mask) {
    return Physics::Linecast(from.Position(), to.Position(), mask);
}

bool HasTag(const CastHit& hit, std::string_view tag) {
    // An empty hit has no collider to ask, so it is tested first and counts as untagged.
    return hit && hit.collider->Object().HasTag(tag);
}

/// Whether a side probe's hit is something to go for, rather than something that hides what lies behind it.
bool IsWorthApproaching(const CastHit& hit) {
    return hit && !HasTag(hit, Utils::kTagStickBarrier) && !HasTag(hit, Utils::kTagHurdle) &&
           !HasTag(hit, Utils::kTagWallBottom);
}

}  // namespace

void PlayerManager::FixedUpdate() {
    const GameManager& game = *GameManager::instance;
    // Holy water lets the step go on while `playerMove` is false, which is why `PrepareRotate`
    // tests that flag again.
    if (IsDead() || IsLevelOver() || (!game.playerMove && !IsTakeHolyWater) || IsStop()) return SetGrip(true);

    CheckStickBarrier();
    if (beginMove) CheckVatCan();
    HitDownMapObject();
    // With nothing under his feet he slips off an edge instead of perching on it, where he could never set off.
    SetGrip(static_cast<bool>(hitDown_));

    if (hitDown_) {
        // `HeroJump` refuses while this is set, so ground contact has to clear it before the
        // obstacle test below.
        IsJump = false;
        if (!beginMove && IsTakeHolyWater) ScanWithHolyWater();
        if (!beginMove && !HasPowerUp() && game.mapLevel->lstAllStick.empty()) PrepareRotate();
    }
    if (IsObstacleAhead()) HeroJump();
    // Comes after the hop because it rewrites only the horizontal speed, which leaves the upward 4
    // in place.
    if (beginMove && heading_ != 0) Walk(heading_);
}

void PlayerManager::CheckStickBarrier() {
    hitStick_ = Probe(*body, FacesRight() ? *rightCheckStick : *leftCheckStick, lmColl);
}

void PlayerManager::CheckVatCan() {
    hitObstacle_ = Probe(*ground, FacesRight() ? *rightJump : *leftJump, lmMapObject);
}

void PlayerManager::HitDownMapObject() {
    const Vec2 feet = ground->Position();
    hitDown_ = Physics::Linecast(feet, feet - Vec2(0, kGroundProbeLength), lmMapObject);
}

bool PlayerManager::IsObstacleAhead() const {
    return HasTag(hitObstacle_, Utils::kTagHurdle) ||
           (HasTag(hitObstacle_, Utils::kTagStone) && hitObstacle_.collider->Object().Name() != "FallingStone");
}

void PlayerManager::PrepareRotate() {
    if (GameManager::instance->playerMove) StartRoutine(DelayMove());
}

Routine PlayerManager::DelayMove() {
    co_await Seconds(kSetOffDelay);
    // A quarter of a second has passed, so the conditions are tested anew: he may have died, won
    // or lost the ground meanwhile.
    if (IsStop() || HasPowerUp() || !IsInPlay(state) || !hitDown_) co_return;
    beginMove = true;
    heading_ = FacesRight() ? 1 : -1;
}

void PlayerManager::Walk(int sign) {
    // Only the horizontal speed is zeroed for a held hero, so he can still fall, and he keeps the
    // grip that `FixedUpdate` chose.
    const bool held = IsDead() || (hitStick_ && !HasPowerUp());
    rigid->velocity.x = held ? 0 : static_cast<float>(sign) * moveSpeed;
    if (!held) SetGrip(false);
    if (!IsDead() && !IsStop()) PlayMoveAnimation(true);
}

// Friction would keep him from climbing a ramp, and would pin him to a wall that he pushes against as he falls.
void PlayerManager::SetGrip(bool grips) {
    rigid->material = PhysicsMaterial{.friction = grips ? kStandingFriction : 0};
}

void PlayerManager::StopWalking() {
    beginMove = false;
    rigid->velocity = Vec2(0);
}

void PlayerManager::OnIdleState() {
    state = EUnitState::Playing;
    StopWalking();
    PlayIdleAnimation(true);
}

void PlayerManager::HeroJump() {
    if (!IsInPlay(state) || IsJump) return;
    // The scale carries his facing: at -1 he hops with (-1, 4).
    rigid->velocity = {skeleton->ScaleX(), kHopSpeed};
    IsJump = true;
}

void PlayerManager::TurnAt(const SceneObject& turningPoint) {
    Turn(turningPoint.LocalScale().x > 0 ? 1 : -1);
    // `DelayMove` turns down a hero with a power-up, so the turning point itself sets him off.
    if (HasPowerUp()) beginMove = true;
}

void PlayerManager::Turn(int sign) {
    heading_ = sign;
    Face(sign);
}

void PlayerManager::ScanWithHolyWater() {
    // The left side is tried second, so if both sides offer something, `Target` ends up as the
    // left one.
    if (!hitEnemy_) {
        for (const Ref<SceneObject>& side : {right, left}) {
            const CastHit hit = Probe(*center, *side, lmWhenSuperMode);
            if (!IsWorthApproaching(hit)) continue;
            Target = hit.collider->Object();
            OnMoveToTarget();
        }
    }

    hitEnemy_ = Probe(*center, FacesRight() ? *leftAttack : *rightAttack, lmWhenSuperMode);
    // Dropping a wall bottom makes the next scan search both sides again, whereas a stick barrier
    // stays in `hitEnemy_` and suppresses that search.
    if (HasTag(hitEnemy_, Utils::kTagWallBottom)) hitEnemy_ = {};
    if (!hitEnemy_ || HasTag(hitEnemy_, Utils::kTagStickBarrier)) return;

    SceneObject& reached = hitEnemy_.collider->Object();
    if (reached.HasTag(Utils::kTagHostage) || reached.HasTag(Utils::kTagChest)) {
        Target = reached;
        OnMoveToTarget();
    } else {
        if (!Target) Target = reached;
        OnPrepareAttack();
    }
}

void PlayerManager::OnMoveToTarget() {
    if (GameManager::instance->gameState != EGameState::Playing || IsDead() || !Target) return;
    // Facing comes first because `ScaleX` gives the velocity below its sign.
    Face(*Target);
    if (IsOpening()) return;
    rigid->velocity = {skeleton->ScaleX() * moveSpeed, 0};
    SetGrip(false);
    PlayMoveAnimation(true);
}

}  // namespace vantry
