#pragma once

#include <string>

#include "engine/physics/queries.h"
#include "engine/scene/component.h"
#include "level/actors/unit_state.h"
#include "level/hazards/items.h"

namespace vantry {

class Body;
class EnemyBase;
class SkeletonView;

/// The hero. Nobody steers him: each physics step he decides from short probes whether to wait, walk, hop or strike.
class PlayerManager final : public Component, public IBombTrigger, public IExplodeReceiver {
public:
    enum class CHECKATTACK { Attack, idle };

    /// How long an attack keeps him busy.
    static constexpr float kAttackSeconds = 0.833f;

    /// The hero of the running level.
    static inline Ref<PlayerManager> instance;

    /// Its `ScaleX` is his facing: above 0 is to the right.
    Ref<SkeletonView> skeleton;
    Ref<Body> rigid;
    float moveSpeed = 0;
    Ref<SceneObject> dieEffect;

    // The probes' layers and ends.
    LayerMask lmColl;           ///< What he waits in front of.
    LayerMask lmMapObject;      ///< What he stands on or hops over.
    LayerMask lmWhenSuperMode;  ///< What he sees with holy water.
    Ref<SceneObject> body, ground, center;
    Ref<SceneObject> leftCheckStick, rightCheckStick;
    Ref<SceneObject> leftJump, rightJump;
    Ref<SceneObject> left, right;
    /// His reach ends at `leftAttack` when he faces right, and at `rightAttack` when he faces left.
    Ref<SceneObject> leftAttack, rightAttack;

    /// The companion that comes with some skins, and its places when he faces right and left.
    Ref<SkeletonView> pet;
    Vec3 positionLeft{0}, positionRight{0};
    /// The player's chosen pet, shown and hidden through its parent.
    Ref<SkeletonView> realPet;

    /// Where collected gems fly.
    Ref<SceneObject> gemGroupTransform;
    float durationMoveCollectGem = 0.5f;
    float durationIncreasePerGem = 0.05f;

    /// The animation event that lands his blow.
    std::string eventAttack;
    std::string idleAnimationName, moveAnimationName, openAnimationName, lootAnimationName;
    std::string winAnimationName, win2AnimationName, win3AnimationName, winEventAnimationName;
    std::string dieAnimationName, dieFireAnimationName, freezeAnimationName, failAnimationName, fail1AnimationName;
    std::string idleWithStickAnimationName, moveWithStickAnimationName, attackAnimationName;
    std::string superManApearAnimationName, idleSuperMan, moveSuperManAnimationName;
    std::string attackSuperManAnimationName, openSuperManAnimationName;
    std::string winSuperManAnimationName, win2SuperManAnimationName, win3SuperManAnimationName;
    std::string winEventSuperManAnimationName;

    EUnitState state = EUnitState::Playing;
    /// An enemy engages him only while this is idle.
    CHECKATTACK _checkattack = CHECKATTACK::idle;
    bool beginMove = false;
    bool IsJump = false;
    bool IsTakeSword = false;
    bool IsTakeHolyWater = false;
    /// What he goes for or strikes with holy water.
    Ref<SceneObject> Target;
    /// A touch of gems must not start a win of its own.
    bool CallWin = false;
    /// A touch of gems has waited for an attack to end.
    bool FlagAttackAffterCollect = false;

    void Describe(Fields& fields) override;

    bool IsDead() const { return state == EUnitState::Die; }
    /// Whether he is still in play and the level is not won.
    bool CanDie() const;

    // Walking

    /// The probes: for a pin ahead, for an obstacle ahead, and for the ground.
    void CheckStickBarrier();
    void CheckVatCan();
    void HitDownMapObject();
    /// Has him set off in a moment, if the level lets him walk.
    void PrepareRotate();
    Routine DelayMove();
    void MoveLeft() { Walk(-1); }
    void MoveRight() { Walk(1); }
    /// Faces left (-1) or right (1), and walks that way whenever he walks.
    void Turn(int sign);
    void HeroJump();
    void OnMoveToTarget();
    /// Whether he is busy opening something or celebrating.
    bool IsStop() const;
    bool IsCanMove() const { return true; }
    void OnIdleState();

    // Fighting and power-ups

    /// Strikes what is within his reach, with holy water.
    void OnPrepareAttack();
    /// Turns on an enemy that has met him.
    void OnAttackEnemy(EnemyBase* enemy);
    /// Ends the attack state after a while. Any component may host the routine.
    Routine CountToEndAttack(float seconds);
    void OnTakeSword(SceneObject& tr);
    void OnTakeHolyWater(SceneObject& tr);

    // Dying and winning

    /// Kills him and loses the level, unless it is won.
    void OnPlayerDie(EDieReason reason);
    /// `OnPlayerDie`, if he `CanDie`.
    void OnDeath(EDieReason reason);
    void OnExplodedAt(BombItem* bomb) override;
    bool IsBombTriggering() const override { return true; }
    /// With `playcollect` he first opens what he reached: the hostage's bonds with `saveMyWife`, else treasure.
    void OnWin(bool playcollect, bool saveMyWife);
    /// Draws the level's gems to him, once.
    void StartCollectGem();
    /// Leaves the gems where they are.
    void DisposeCollectGem();

    // Looks

    /// Dresses him and his pets as the player has chosen.
    void ChangeSkin();
    void SetStateRealPet(bool shown);
    bool IsRealPetActive() const;
    /// Plays an animation, unless it is the current one.
    void PlayAnim(const std::string& anim, bool isLoop);
    void PlayIdleAnimation(bool isLoop);
    void PlayMoveAnimation(bool isLoop);
    void PlayAttackAnimation();
    void PlayOpenAnimation(bool isSaveWife);
    void PlayWinAnimation(bool isLoop);
    void PlayWin2Animation(bool isLoop);
    void PlayWin3Animation(bool isLoop);
    void PlayWinEventAnimation(bool isLoop);
    void PlaySuperManApear();
    void PlayAnimWinPet() { PlayPet("Win"); }
    void PlayAnimLosePet() { PlayPet("Lose"); }
    void PlayDeathAnimation() {}

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    bool FacesRight() const;
    bool HasPowerUp() const { return IsTakeSword || IsTakeHolyWater; }
    bool IsOpening() const;
    bool IsObstacleAhead() const;
    void Walk(int sign);
    void StopWalking();
    void SetGrip(bool grips);
    void TurnAt(const SceneObject& turningPoint);
    void ScanWithHolyWater();

    void OnAnimationStart(const std::string& animation);
    void LandBlow();
    void PowerUp(SceneObject& item, const std::string& skin);

    void TouchHazard();
    void TouchGems();
    void CollectGems();
    void StandUpright();
    void CancelReturnsToIdle();
    void ShowDeath(EDieReason reason);
    Routine RelayLoss();
    Routine DelayWin();
    Routine IsShowWin();
    void Celebrate();
    Routine DrawGems();

    void Dress();
    void Face(int sign);
    void Face(const SceneObject& other);
    void PlacePets();
    void PlayWithPet(const std::string& anim, bool isLoop);
    void PlayPet(const std::string& anim, bool isLoop = true);

    /// -1 to walk left, 1 to walk right, 0 for neither.
    int heading_ = 0;
    CastHit hitStick_, hitDown_, hitObstacle_, hitEnemy_;
    Ref<EnemyBase> foe_;
    bool win_ = false;
    bool collectingGems_ = false;

    Subscription animationStarts_;
    Subscription idleAfterAttack_;
    Subscription idleAfterFight_;
    Subscription idleAfterChange_;
    Subscription gemCollection_;
};

}  // namespace vantry
