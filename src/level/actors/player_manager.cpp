/*
 * Sets the hero up and sorts out what touches him. He publishes and dresses himself on waking,
 * then goes idle and hooks the skeleton's animation events, which carry his fights and wins
 * forward: a finished opening starts the cheer, and the attack event lands the blow. Trigger
 * contacts are told apart by tag and passed to the methods that turn him, collect gems or kill
 * him.
 */
#include "level/actors/player_manager.h"

#include "engine/physics/body.h"
#include "engine/skeleton/skeleton_view.h"
#include "level/actors/level_rules.h"
#include "level/flow/game_manager.h"
#include "state/data/utils.h"

namespace vantry {

// Run-time values such as `state`, `IsTakeSword` and `win_` are not listed here; they begin with
// the initial values in the class.
void PlayerManager::Describe(Fields& fields) {
    fields("skeleton", skeleton);
    fields("rigid", rigid);
    fields("moveSpeed", moveSpeed);
    fields("dieEffect", dieEffect);
    fields("lmColl", lmColl);
    fields("lmMapObject", lmMapObject);
    fields("lmWhenSuperMode", lmWhenSuperMode);
    fields("body", body);
    fields("ground", ground);
    fields("center", center);
    fields("leftCheckStick", leftCheckStick);
    fields("rightCheckStick", rightCheckStick);
    fields("leftJump", leftJump);
    fields("rightJump", rightJump);
    fields("left", left);
    fields("right", right);
    fields("leftAttack", leftAttack);
    fields("rightAttack", rightAttack);
    fields("pet", pet);
    fields("positionLeft", positionLeft);
    fields("positionRight", positionRight);
    fields("realPet", realPet);
    fields("gemGroupTransform", gemGroupTransform);
    fields("durationMoveCollectGem", durationMoveCollectGem);
    fields("durationIncreasePerGem", durationIncreasePerGem);
    fields("eventAttack", eventAttack);
    fields("idleAnimationName", idleAnimationName);
    fields("moveAnimationName", moveAnimationName);
    fields("openAnimationName", openAnimationName);
    fields("lootAnimationName", lootAnimationName);
    fields("winAnimationName", winAnimationName);
    fields("win2AnimationName", win2AnimationName);
    fields("win3AnimationName", win3AnimationName);
    fields("winEventAnimationName", winEventAnimationName);
    fields("dieAnimationName", dieAnimationName);
    fields("dieFireAnimationName", dieFireAnimationName);
    fields("freezeAnimationName", freezeAnimationName);
    fields("failAnimationName", failAnimationName);
    fields("fail1AnimationName", fail1AnimationName);
    fields("idleWithStickAnimationName", idleWithStickAnimationName);
    fields("moveWithStickAnimationName", moveWithStickAnimationName);
    fields("attackAnimationName", attackAnimationName);
    fields("superManApearAnimationName", superManApearAnimationName);
    fields("idleSuperMan", idleSuperMan);
    fields("moveSuperManAnimationName", moveSuperManAnimationName);
    fields("attackSuperManAnimationName", attackSuperManAnimationName);
    fields("openSuperManAnimationName", openSuperManAnimationName);
    fields("winSuperManAnimationName", winSuperManAnimationName);
    fields("win2SuperManAnimationName", win2SuperManAnimationName);
    fields("win3SuperManAnimationName", win3SuperManAnimationName);
    fields("winEventSuperManAnimationName", winEventSuperManAnimationName);
}

// Takes over `instance` unconditionally, so the hero who wakes last is the one that other code
// reaches.
void PlayerManager::Awake() {
    instance = this;
    ChangeSkin();
}

void PlayerManager::Start() {
    _checkattack = CHECKATTACK::idle;
    GameManager::instance->gTargetFollow = Object();
    OnIdleState();

    // The completed animation's name is ignored; `IsOpening` asks the skeleton what is current,
    // which covers looting, untying and the holy water form of both.
    skeleton->onComplete.Add(*this, [this](const std::string&) {
        if (IsOpening()) StartRoutine(IsShowWin());
    });
    skeleton->onEvent.Add(*this, [this](const std::string& event) {
        if (event == eventAttack) LandBlow();
    });
    // This subscription is kept so that `OnAnimationStart` can drop it once the level is won or
    // lost.
    animationStarts_ = skeleton->onStart.Add(*this, [this](const std::string& name) { OnAnimationStart(name); });
}

// The first matching tag decides, so one contact has one effect. With holy water a trap or an
// arrow matches no branch, and the arrow stays in the level.
void PlayerManager::OnTriggerEnter(Collider& other) {
    SceneObject& object = other.Object();
    if (object.HasTag(Utils::kTagChangeDir)) {
        TurnAt(object);
    } else if (object.HasTag(Utils::kTagWin)) {
        TouchGems();
    } else if (object.HasTag(Utils::kTagTrap) && !IsTakeHolyWater) {
        TouchHazard();
    } else if (object.HasTag(Utils::kTagArrow) && !IsTakeHolyWater) {
        // The arrow is used up even if `TouchHazard` then finds that he can no longer die.
        ConsumeArrow(object);
        TouchHazard();
    }
}

}  // namespace vantry
