/*
 * Hunts for the enemy in each physics step: casts to both sides choose whom to go for, then casts
 * to the end of its reach decide whether to fight. Spot sets target and OnMoveToTarget acts on it
 * by enemyType; OnPrepareAttack opens the fight, but the harm comes later, when the skeleton's
 * attack event calls LandBlow. Until then playerTarget_ and hostageTarget_ remember whom the blow
 * is for. hitPlayer and hitWolf_ carry over from one step to the next, so the order inside
 * FixedUpdate matters.
 */
#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/skeleton/skeleton_view.h"
#include "level/actors/enemy_base.h"
#include "level/actors/enemy_zones.h"
#include "level/actors/hostage_manager.h"
#include "level/actors/level_rules.h"
#include "level/actors/player_manager.h"
#include "level/actors/red_wolf.h"
#include "level/flow/game_manager.h"
#include "state/data/utils.h"
#include "state/pools/object_pooler_manager.h"

namespace vantry {
namespace {

constexpr float kGroundProbeRadius = 0.05f;
constexpr float kArrowSpeed = 6;
constexpr float kIdleAfterShotSeconds = 0.45f;
constexpr float kWolfFightSeconds = 1;
constexpr float kIdleAfterWolfSeconds = 0.56f;
constexpr float kArcherIdleAfterWolfSeconds = 1.2f;
/// Enemies know the hostage by the name her template gives her.
constexpr std::string_view kHostageName = "Hostage_Female";

/// The `T` that the collider of a hit belongs to, or null.
template <class T>
T* OwnerOf(const CastHit& hit) {
    return hit ? hit.collider->Object().GetComponentInParent<T>() : nullptr;
}

}  // namespace

void EnemyBase::FixedUpdate() {
    if (!CanSense()) return;
    LookToBothSides();
    // Left first, so that with prey on both sides the right wins. Losing sight changes nothing: it runs on.
    if (!hitPlayer) {
        // hitPlayer still holds the previous step's result here, so prey that was within reach a
        // step ago is fought, not chased.
        Spot(hit2D);
        Spot(hit2D_1);
    }

    // Cast only after Spot, which may have turned the enemy round: ReachEnd depends on the facing,
    // so an earlier cast would probe behind its back.
    hitPlayer = Reach(lmPlayer);
    if (hitPlayer) OnPrepareAttack();

    // The result also serves the next step, in which Spot does not chase a wolf while this cast
    // holds one, dead or alive.
    hitWolf_ = Reach(layerWolf);
    if (!WolfInReach()) return;
    OnPrepareAttack();
    const float seconds = enemyType == ENEMY_TYPE::RANGE ? kArcherIdleAfterWolfSeconds : kIdleAfterWolfSeconds;
    // Again at every step with the wolf in reach, the last one kept.
    idleAfterWolf_ = After(*this, seconds, [this] { PlayIdle(); });
}

bool EnemyBase::CanSense() const {
    return _charStage == CHAR_STATE::PLAYING && !IsLevelOver() && HitDownMapObject();
}

void EnemyBase::LookToBothSides() {
    hit2D = Physics::Linecast(center->Position(), left->Position(), lmColl);
    hit2D_1 = Physics::Linecast(center->Position(), right->Position(), lmColl);
}

bool EnemyBase::HitDownMapObject() const {
    return Physics::OverlapCircle(ground->Position(), kGroundProbeRadius, lmMapObject) != nullptr;
}

bool EnemyBase::IsSeenThrough(const CastHit& seen) {
    const SceneObject& object = seen.collider->Object();
    return object.HasTag(Utils::kTagStickBarrier) || object.HasTag(Utils::kTagHurdle);
}

bool EnemyBase::IsHostage(const SceneObject& seen) {
    return seen.Name() == kHostageName;
}

bool EnemyBase::IsHostageAlive(const SceneObject& seen) {
    const auto* hostage = seen.GetComponentInParent<HostageManager>();
    return hostage && !hostage->IsDead();
}

bool EnemyBase::IsHeroAlive(const SceneObject& seen) {
    const auto* hero = seen.GetComponentInParent<PlayerManager>();
    return hero && !hero->IsDead();
}

// A living hostage may be approached, the hero only while neither he nor this enemy is fighting,
// and a wolf only while none is in reach. A hero who is fighting therefore falls through to the
// last branch, which keeps the old target and clears only the permission to approach.
void EnemyBase::Spot(const CastHit& seen) {
    if (!seen || IsSeenThrough(seen)) return;
    SceneObject& object = seen.collider->Object();
    const auto* hero = PlayerManager::instance.Get();
    const bool heroIdle = hero && hero->_checkattack == PlayerManager::CHECKATTACK::idle;

    if (IsHostage(object)) {
        _isCanMoveToTarget = IsHostageAlive(object);
    } else if (object.HasTag(Utils::kTagBodyPlayer) && _checkattack == CHECKATTACK::idle && heroIdle) {
        _isCanMoveToTarget = IsHeroAlive(object);
    } else if (object.HasTag(Utils::kTagWolf) && !hitWolf_) {
        const auto* wolf = object.GetComponentInParent<RedWolf>();
        _isCanMoveToTarget = wolf && !wolf->IsDead();
        // A dead wolf clears the target, whereas a dead hero or hostage is still stored at the
        // end, with no move made.
        target = _isCanMoveToTarget ? Ref(&object) : Ref<SceneObject>();
        if (_isCanMoveToTarget) OnMoveToTarget();
        return;
    } else {
        // Not prey: it goes on as it was, towards what it was after.
        _isCanMoveToTarget = false;
        return;
    }
    target = object;
    if (_isCanMoveToTarget) OnMoveToTarget();
}

void EnemyBase::OnMoveToTarget() {
    if (!target) return;
    if (enemyType == ENEMY_TYPE::MELEE) return RunAtTarget();
    FaceTarget();
    if (enemyType == ENEMY_TYPE::RANGE) return Aim();
    // Only a monster gets this far: it has turned and now plays its move animation, but no
    // velocity is set.
    PlayMove(true);
}

float EnemyBase::FaceTarget() {
    const auto sign = static_cast<float>(Utils::ChangeScale(Object().Position(), target->Position()));
    saPlayer->SetScaleX(sign);
    return sign;
}

void EnemyBase::RunAtTarget() {
    // FaceTarget turns the skeleton and gives the sign in one go, so view and motion agree: a
    // target to the left at a moveSpeed of 2 gives {-2, 0}. The zero also wipes out any vertical
    // speed.
    rig->velocity = {FaceTarget() * moveSpeed, 0};
    PlayMove(true);
}

bool EnemyBase::FacesRight() const {
    return saPlayer->ScaleX() >= 0;
}

Vec2 EnemyBase::ReachEnd() const {
    return (FacesRight() ? leftAttack : rightAttack)->Position();
}

CastHit EnemyBase::Reach(LayerMask mask) const {
    return Physics::Linecast(center->Position(), ReachEnd(), mask);
}

RedWolf* EnemyBase::WolfInReach() const {
    auto* wolf = OwnerOf<RedWolf>(hitWolf_);
    return wolf && !wolf->IsDead() ? wolf : nullptr;
}

void EnemyBase::OnPrepareAttack() {
    if (IsLevelOver()) return;
    rig->velocity = Vec2(0);
    if (enemyType == ENEMY_TYPE::RANGE) return Aim();

    // A figure in reach goes before a wolf. Once DeathMark is set the figure is skipped, so that
    // Confront is not run again at each step while the killing blow is under way.
    if (hitPlayer && !DeathMark) {
        _checkattack = CHECKATTACK::Attack;
        if (const auto hero = PlayerManager::instance) hero->_checkattack = PlayerManager::CHECKATTACK::Attack;
        Confront(PlayerManager::kAttackSeconds, "melee");
    } else if (const RedWolf* wolf = WolfInReach()) {
        _checkattack = CHECKATTACK::Attack;
        if (wolf->IsTakeHolyWater) return;
        // The blow is for the wolf, not for somebody met earlier.
        playerTarget_ = nullptr;
        hostageTarget_ = nullptr;
        PlayAttack(false);
        StartRoutine(CountToEndAttack(kWolfFightSeconds));
    } else {
        PlayIdle();
    }
}

// Only the last case, a figure who cannot fight back, starts the enemy's own attack; the targets
// stored here then tell LandBlow whom to kill.
void EnemyBase::Confront(float fightSeconds, std::string_view fightName) {
    playerTarget_ = OwnerOf<PlayerManager>(hitPlayer);
    hostageTarget_ = OwnerOf<HostageManager>(hitPlayer);

    if (playerTarget_ && playerTarget_->IsTakeHolyWater) {
        // He strikes by himself.
    } else if (playerTarget_ && playerTarget_->IsTakeSword) {
        DeathMark = true;
        playerTarget_->_checkattack = PlayerManager::CHECKATTACK::Attack;
        playerTarget_->OnAttackEnemy(this);
        StartRoutine(playerTarget_->CountToEndAttack(fightSeconds));
        Log::Info("{}", fightName);
    } else if (hostageTarget_ && hostageTarget_->IsTakeHolyWater) {
        DeathMark = true;
        hostageTarget_->OnAttackEnemy(this);
    } else {
        return PlayAttack(false);
    }
    PlayIdle();
}

Routine EnemyBase::CountToEndAttack(float seconds) {
    co_await Seconds(seconds);
    if (!IsDead()) _checkattack = CHECKATTACK::idle;
}

void EnemyBase::ListenForBlows() {
    eventHandle->actionAttack.Add(*this, [this] { LandBlow(); });
    animationStarts_ = saPlayer->onStart.Add(*this, [this](const std::string& anim) { HandleEndAnimation(anim); });
}

void EnemyBase::HandleEndAnimation(const std::string& started) {
    if (IsLevelOver()) animationStarts_.Dispose();
    if (IsAttackAnimation(started)) time = After(*this, saPlayer->Duration(started), [this] { PlayIdle(); });
}

// One blow kills at most one victim: the hero, else the hostage, else a wolf. The first two were
// stored when the attack began and are hit even if they have stepped away since; the wolf must
// still be in reach by the latest cast.
void EnemyBase::LandBlow() {
    PlaySoundAttack();
    GameManager& game = *GameManager::instance;
    // A blow that was on its way cannot undo a win.
    if (IsLevelWon()) return;

    if (playerTarget_ && !playerTarget_->IsDead()) {
        SignalHeroDeath();
        playerTarget_->OnPlayerDie(EDieReason::Normal);
        game.gameState = EGameState::Lose;
    } else if (hostageTarget_ && !hostageTarget_->IsDead()) {
        SignalHostageDeath();
        hostageTarget_->OnDie(true);
        game.gameState = EGameState::Lose;
    } else if (RedWolf* wolf = WolfInReach(); wolf && !wolf->IsTakeHolyWater) {
        wolf->OnDie(EDieReason::Normal);
    }
}

/// Draws the bow, unless it has seen from close by that the hostage is beyond harm.
void EnemyBase::Aim() {
    if (!hostageTarget_) hostageTarget_ = OwnerOf<HostageManager>(hitPlayer);
    if (hostageTarget_ && hostageTarget_->IsTakeHolyWater) return PlayIdle();
    PlayAttack(false);
}

void EnemyBase::Shoot() {
    rig->velocity = Vec2(0);
    rig->angularVelocity = 0;
    if (const auto pools = ObjectPoolerManager::Instance()) {
        // Facing left gives a sign of -1, so a scale of 1 and a velocity of {-6, 0}; facing right
        // gives -1 and {6, 0}.
        const float sign = FacesRight() ? 1.f : -1.f;
        SceneObject& arrow = pools->arrowPooler->GetPooledObject();
        arrow.SetPosition(ReachEnd());
        // Not the scale it had: a portal may have left it shrunk.
        arrow.SetLocalScale({-sign, 1});
        arrow.SetLocalRotation(180);
        arrow.SetActive(true);
        arrow.Require<Body>().velocity = {sign * kArrowSpeed, 0};
    }
    PlaySoundAttack();
    After(*this, kIdleAfterShotSeconds, [this] { PlayIdle(); });
}

}  // namespace vantry
