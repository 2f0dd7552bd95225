/*
 * Moves a pin in fixed steps from StartMove until it leaves the view or reaches its goal.
 * beginMove says that it is under way and moveBack picks the goal; MoveStickBarrie either gives a
 * pulled pin a steady velocity or hands over to Glide. HeadStick reports contact with another pin
 * through Rebound, and LeaveKeyPins takes a pin off the map level's list.
 */
#include "level/input/stick_barrier.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "level/flow/game_manager.h"
#include "level/flow/map_level_manager.h"
#include "state/data/utils.h"
#include "state/sound/sound_manager.h"

namespace vantry {
namespace {

constexpr float kLocalArrival = 0.003f;
constexpr float kWorldArrival = 0.03f;
/// By `MOVETYPE`.
constexpr std::array kAxes{Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)};

}  // namespace

void StickBarrier::StartMove() {
    // The flag is tested and set at once, so a second pull during the motion neither restarts it
    // nor repeats the sound.
    if (std::exchange(beginMove, true)) return;
    const bool isFree = _moveType == MOVETYPE::FREE;
    PlayClip(isFree ? &SoundManager::acMoveStickClick : &SoundManager::acMoveStick);
    if (isFree) LeaveKeyPins();
}

void StickBarrier::Rebound() {
    if (!beginMove) return;
    _rig2D->velocity = Vec2(0);
    moveBack = true;
    PlayClip(&SoundManager::acFoundOtherStick);
}

void StickBarrier::MoveStickBarrie() {
    if (!beginMove || !_rig2D) return;
    // FREE has no entry in kAxes, so it must leave before the lookup below.
    if (_moveType == MOVETYPE::FREE || moveBack) return Glide();
    _rig2D->velocity = kAxes[static_cast<std::size_t>(_moveType)] * moveSpeed * speedAdd;
}

void StickBarrier::MoveStick(Vec2 endPos) {
    // Each step covers a fixed share of what is left, so the pin slows down and needs an arrival
    // distance to finish.
    Object().SetLocalPosition(Lerp(Object().LocalPosition(), endPos, Time::kFixedDelta * moveSpeed));
}

void StickBarrier::MoveStick2Pos(Vec2 endPos) {
    Object().SetPosition(Lerp(Object().Position(), endPos, Time::kFixedDelta * moveSpeed));
}

void StickBarrier::SaveStartPos() {
    vStartPos = Object().LocalPosition();
}

void StickBarrier::SaveEndPos() {
    vEndPos = Object().LocalPosition();
    // A start of zero counts as not recorded.
    if (vStartPos == Vec2(0)) vStartPos = vEndPos;
    Object().SetLocalPosition(vStartPos);
}

void StickBarrier::Describe(Fields& fields) {
    fields("key", key);
    fields("_moveType", _moveType);
    fields("_rig2D", _rig2D);
    fields("moveSpeed", moveSpeed);
    fields("isMove2Pos", isMove2Pos);
    fields("vEndPos", vEndPos);
    fields("vStartPos", vStartPos);
}

void StickBarrier::Validate() {
    if (!_rig2D) _rig2D = GetComponent<Body>();
}

void StickBarrier::Start() {
    if (_moveType != MOVETYPE::FREE) SaveStartPos();
    renderer_ = Object().GetComponentInChildren<Renderer>();
}

void StickBarrier::FixedUpdate() {
    MoveStickBarrie();

    const bool leftView = renderer_ && viewExit_.Happened(*renderer_);
    // A pin that is going back, or is parked at its end, stays active out of view.
    if (leftView && !moveBack && GameManager::instance && GameManager::instance->gameState == EGameState::Playing) {
        Object().SetActive(false);
        LeaveKeyPins();
    }
}

void StickBarrier::Glide() {
    const Vec2 goal = moveBack ? vStartPos : vEndPos;
    if (_moveType == MOVETYPE::FREE && isMove2Pos) {
        if (glm::distance(Object().Position(), goal) > kWorldArrival) return MoveStick2Pos(goal);
        _rig2D->velocity = Vec2(0);
    } else if (glm::distance(Object().LocalPosition(), goal) > kLocalArrival) {
        return MoveStick(goal);
    }
    // After going out, moveBack becomes true and the next start returns the pin; after coming back
    // it becomes false, so a rebounded pin can be pulled again.
    beginMove = false;
    moveBack = !moveBack;
}

void StickBarrier::LeaveKeyPins() {
    if (GameManager::instance && GameManager::instance->mapLevel) {
        std::erase(GameManager::instance->mapLevel->lstAllStick, Ref(this));
    }
}

void HeadStick::Describe(Fields& fields) {
    fields("stickBarrier", stickBarrier);
    fields("continueDetect", continueDetect);
}

void HeadStick::OnTriggerEnter(Collider& other) {
    if (!continueDetect && other.Object().HasTag(Utils::kTagStickBarrier)) stickBarrier->Rebound();
}

}  // namespace vantry
