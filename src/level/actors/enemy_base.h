#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/physics/queries.h"
#include "engine/scene/component.h"
#include "level/actors/unit_state.h"
#include "level/hazards/items.h"

namespace vantry {

class Body;
class EnemyHandleEvent;
class HostageManager;
class PlayerManager;
class RedWolf;
class SkeletonView;

/// An enemy on foot. Each physics step it looks along its floor, goes for what it sees and strikes what is in reach.
class EnemyBase : public Component, public IExplodeReceiver {
public:
    /// A melee enemy walks and strikes, a ranged one stands and shoots, and a monster only turns and threatens.
    enum class ENEMY_TYPE { MELEE, RANGE, MONSTER };
    enum class CHAR_STATE { PLAYING, DIE, WIN, RUNNING };
    enum class CHECKATTACK { Attack, idle };

    ENEMY_TYPE enemyType = ENEMY_TYPE::MELEE;
    /// Its `ScaleX` is the facing: above 0 is to the right.
    Ref<SkeletonView> saPlayer;
    Ref<EnemyHandleEvent> eventHandle;
    Ref<Body> rig;
    float moveSpeed = 0;
    /// Shown over the corpse.
    Ref<SceneObject> skull;
    /// The zones at the feet, the trunk and the head. Any may be missing.
    Ref<SceneObject> gGround, body, head;

    // The probes' layers and ends.
    LayerMask lmColl;       ///< What it sees to either side, and what blocks the view.
    LayerMask lmPlayer;     ///< The hero and the hostage within reach.
    LayerMask lmMapObject;  ///< What it stands on.
    LayerMask layerWolf;    ///< Wolves within reach.
    Ref<SceneObject> center, left, right, ground;
    /// Its reach ends at `leftAttack` when it faces right, and at `rightAttack` when it faces left.
    Ref<SceneObject> leftAttack, rightAttack;

    std::string str_idle, str_Att, str_Run;
    std::string dieAnimation, dieFireAnimation, dieIceAnimation;
    std::string eatHolyWater, idleHolyWater, attackHolyWater, runHolyWater;

    CHAR_STATE _charStage = CHAR_STATE::PLAYING;
    CHECKATTACK _checkattack = CHECKATTACK::idle;
    /// What it is walking or turning towards.
    Ref<SceneObject> target;
    /// What a side probe last showed may be approached.
    bool _isCanMoveToTarget = false;
    /// What it last saw to the left, to the right, and within reach.
    CastHit hit2D, hit2D_1, hitPlayer;
    /// The hero or the hostage has begun the blow that will kill it.
    bool DeathMark = false;
    bool IsTakeHolyWater = false;
    /// The pending return to idle after an attack.
    Subscription time;

    void Describe(Fields& fields) override;

    bool IsDead() const { return _charStage == CHAR_STATE::DIE; }
    /// Whether it has neither died nor won.
    bool IsInPlay() const { return _charStage == CHAR_STATE::PLAYING || _charStage == CHAR_STATE::RUNNING; }

    /// Kills it, holy water or not. The dead ignore this.
    virtual void OnDie(EDieReason dieReason);
    void OnExplodedAt(BombItem* bomb) override;
    /// Drinks the bottle, after which no hazard harms it.
    void OnTakeHolyWater(SceneObject& holyWater);

    /// Plays an animation, unless it is the current one.
    void PlayAnim(const std::string& anim, bool isLoop);
    // These choose the holy-water form where it applies, and leave a corpse lying.
    void PlayIdle() { PlayAlive(IsTakeHolyWater ? idleHolyWater : str_idle, true); }
    void PlayMove(bool isLoop) { PlayAlive(IsTakeHolyWater ? runHolyWater : str_Run, isLoop); }
    void PlayAttack(bool isLoop) { PlayAlive(IsTakeHolyWater ? attackHolyWater : str_Att, isLoop); }
    void PlayApear() { PlayAlive(eatHolyWater, false); }
    void PlaySoundAttack();

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    virtual void InitSoundAttack();
    virtual void OnMoveToTarget();
    virtual void OnPrepareAttack();
    /// Whether the hazard with this tag is its own element.
    virtual bool IsAtHomeIn(std::string_view /*tag*/) const { return false; }
    /// Whether lava takes it with a hiss and a puff.
    virtual bool Sizzles() const { return true; }

    /// Joins the level's living enemies.
    void JoinLevel();

    // Hunting

    /// Lands a blow at each hit event, and goes back to idle after each attack.
    void ListenForBlows();
    bool HitDownMapObject() const;
    /// Whether it senses anything this step: alive, the level still on, and standing on something.
    bool CanSense() const;
    /// Casts both side probes into `hit2D` and `hit2D_1`.
    void LookToBothSides();
    /// Whether a probe has met something that neither sets nor clears a target: a pin or a hurdle.
    static bool IsSeenThrough(const CastHit& seen);
    /// Whether a probe has met the hostage, by the name her template gives her.
    static bool IsHostage(const SceneObject& seen);
    static bool IsHostageAlive(const SceneObject& seen);
    static bool IsHeroAlive(const SceneObject& seen);
    /// Turns towards `target`, and gives the way it now faces: 1 for right, -1 for left.
    float FaceTarget();
    /// Runs at `target`, as a melee enemy and every wolf do.
    void RunAtTarget();
    /// What lies on those layers between its centre and the end of its reach.
    CastHit Reach(LayerMask mask) const;
    /// Attacks the figure within reach, or else is marked for death by one who can fight back. The hero's sword fight
    /// lasts `fightSeconds`, and is logged as `fightName`.
    void Confront(float fightSeconds, std::string_view fightName);

    // Dying

    void PlayDeath(EDieReason reason);
    /// Stops for good, and keeps only the feet to lie on.
    void BecomeCorpse();
    /// Leaves the level's living enemies, which may win it.
    void LeaveLevel();

    AudioClip attackAudio_;

private:
    void PlayAlive(const std::string& anim, bool isLoop);
    bool IsAttackAnimation(const std::string& anim) const { return anim == str_Att || anim == attackHolyWater; }
    void HandleEndAnimation(const std::string& started);

    bool FacesRight() const;
    Vec2 ReachEnd() const;
    RedWolf* WolfInReach() const;
    /// Goes for what one side probe shows, or learns that it may not.
    void Spot(const CastHit& seen);
    void Aim();
    void Shoot();
    void LandBlow();
    Routine CountToEndAttack(float seconds);
    Routine CountToEndAttackAndDieFire(float waitTime);

    CastHit hitWolf_;
    /// Whom the current attack is aimed at.
    Ref<PlayerManager> playerTarget_;
    Ref<HostageManager> hostageTarget_;
    Subscription animationStarts_;
    /// The last return to idle that a wolf within reach has scheduled.
    Subscription idleAfterWolf_;
};

}  // namespace vantry
