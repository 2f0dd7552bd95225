/*
 * Runs the hero's blows and the power-ups that change his looks and animations. Starting an attack
 * only plays the animation; the harm is done when the skeleton raises `eventAttack` and `LandBlow`
 * picks its victim from `foe_` and `Target`. Separate timers then end the attack state and bring
 * back the idle animation.
 */
#include "engine/physics/body.h"
#include "engine/skeleton/skeleton_view.h"
#include "level/actors/enemy_base.h"
#include "level/actors/level_rules.h"
#include "level/actors/player_manager.h"
#include "level/hazards/base_cannon.h"
#include "state/catalogue/hero_data.h"
#include "state/data/data.h"
#include "state/skeleton/skeleton_extension.h"
#include "state/sound/sound_manager.h"

namespace vantry {
namespace {

constexpr float kSwordFightSeconds = 0.73f;
constexpr float kTransformationSeconds = 0.67f;

}  // namespace

void PlayerManager::OnPrepareAttack() {
    _checkattack = CHECKATTACK::Attack;
    if (IsLevelOver()) return;
    rigid->velocity = Vec2(0);
    if (!hitEnemy_) return PlayIdleAnimation(true);
    if (IsDead()) return;
    PlayAttackAnimation();
    StartRoutine(CountToEndAttack(kAttackSeconds));
}

void PlayerManager::OnAttackEnemy(EnemyBase* enemy) {
    if (IsDead()) return;
    foe_ = enemy;
    if (enemy) Face(enemy->Object());
    PlayAttackAnimation();
    StartRoutine(CountToEndAttack(kAttackSeconds));
    heading_ = 0;
    StopWalking();
    // Meeting another enemy within 0.73 seconds restarts the wait, so the earlier timer cannot cut
    // the new blow short.
    idleAfterFight_.Dispose();
    idleAfterFight_ = After(*this, kSwordFightSeconds, [this] { OnIdleState(); });
}

Routine PlayerManager::CountToEndAttack(float seconds) {
    const Ref<PlayerManager> hero = this;  // The routine's host may outlive him.
    co_await Seconds(seconds);
    // The reference has to be tested first, because `IsDead` reads his members.
    if (hero && !IsDead()) _checkattack = CHECKATTACK::idle;
}

void PlayerManager::OnAnimationStart(const std::string& animation) {
    // Dropping the subscription stops later starts from arriving, but the present one is still
    // handled below.
    if (IsLevelOver()) animationStarts_.Dispose();
    if (animation != attackAnimationName && animation != attackSuperManAnimationName) return;
    idleAfterAttack_.Dispose();
    idleAfterAttack_ = After(*this, skeleton->Duration(animation), [this] { PlayIdleAnimation(true); });
}

void PlayerManager::LandBlow() {
    PlayClip(&SoundManager::acMeleeAttack);
    // A living `foe_` takes the blow. Otherwise `Target` decides: a cannon breaks, an enemy
    // becomes the new `foe_`, and anything else leaves `foe_` null, so that nothing is struck.
    if (!foe_ || foe_->IsDead()) {
        if (!Target) return;
        if (auto* cannon = Target->GetComponentInParent<BaseCannon>()) {
            cannon->PlayDeathAnimation();
            cannon->DoBreak();
            return;
        }
        foe_ = Target->GetComponentInParent<EnemyBase>();
    }
    if (foe_) foe_->OnDie(EDieReason::Normal);
}

void PlayerManager::PowerUp(SceneObject& item, const std::string& skin) {
    item.SetActive(false);
    Guarded("the hero's change of skin", [&] { SkeletonExtension::ChangeSkin(*skeleton, skin); });
    PlayClip(&SoundManager::acTakeSword);
    heading_ = 0;
}

void PlayerManager::OnTakeSword(SceneObject& tr) {
    IsTakeSword = true;
    // `second` is the skin for the hero with his sword, where `Dress` takes `first`; a test run
    // uses the hero at index 0.
    PowerUp(tr, HeroData::SkinHeroByIndex(GameManager::instance->isTest ? 0 : Data::currentHero).second);
    OnIdleState();
}

void PlayerManager::OnTakeHolyWater(SceneObject& tr) {
    IsTakeHolyWater = true;
    PowerUp(tr, HeroData::TransformSuperMan);
    state = EUnitState::Playing;
    StopWalking();
    rigid->angularVelocity = 0;
    PlaySuperManApear();
    // The transformation plays once and gives way to looping idle after 0.67 seconds, unless a
    // death or a win cancels the timer first.
    idleAfterChange_.Dispose();
    idleAfterChange_ = After(*this, kTransformationSeconds, [this] { PlayIdleAnimation(true); });
}

// Any of these three timers would put the idle animation over a death or a cheer. A new delayed
// return to idle has to be cancelled here as well.
void PlayerManager::CancelReturnsToIdle() {
    idleAfterAttack_.Dispose();
    idleAfterFight_.Dispose();
    idleAfterChange_.Dispose();
}

}  // namespace vantry
