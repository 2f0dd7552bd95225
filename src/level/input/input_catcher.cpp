/*
 * Ties one finger to the level's slicer from press to release. The subscriptions made in OnEnable
 * report fingers, currentFinger remembers which one has the slicer, and Update moves the slicer
 * after it through FollowFinger. The slicer and the camera are looked up anew at each use, since
 * either may be missing.
 */
#include "level/input/input_catcher.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "level/flow/game_manager.h"
#include "level/flow/level_root.h"
#include "level/input/finger_slicer.h"

namespace vantry {

void InputCatcher::OnEnable() {
    StopSlicing();
    Input& input = Service<Input>();
    subscriptions_.emplace_back(input.onFingerDown.Add([this](const Finger& finger) { OnFingerDown(finger); }));
    subscriptions_.emplace_back(input.onFingerUp.Add([this](const Finger& finger) { OnFingerUp(finger); }));
}

void InputCatcher::OnDisable() {
    subscriptions_.clear();
    // Its release would go unseen, and no other finger could take over.
    currentFinger.reset();
    StopSlicing();
}

FingerSlicer* InputCatcher::Slicer() {
    const GameManager* game = GameManager::instance.Get();
    return game && game->Root ? game->Root->slicer.Get() : nullptr;
}

void InputCatcher::OnFingerDown(const Finger& finger) {
    if (currentFinger || finger.startedOverInterface) return;
    currentFinger = finger.id;
    StartSlicing();
}

void InputCatcher::OnFingerUp(const Finger& finger) {
    // Other fingers may come and go without ending the stroke.
    if (currentFinger != finger.id) return;
    currentFinger.reset();
    StopSlicing();
}

void InputCatcher::StartSlicing() {
    if (!currentFinger || !Slicer() || !Camera::Main()) return;
    Slicer()->StartSlicing();
    // StartSlicing has just set isSlicing, so without false here the jump to the finger could cut
    // a rope that lies between.
    FollowFinger(false);
}

void InputCatcher::StopSlicing() {
    if (FingerSlicer* slicer = Slicer()) slicer->StopSlicing();
}

void InputCatcher::FollowFinger(std::optional<bool> overrideSlicing) const {
    const Finger* finger = currentFinger ? Service<Input>().FindFinger(*currentFinger) : nullptr;
    if (!finger || !Slicer() || !Camera::Main()) return;
    Slicer()->MoveTo(Camera::Main()->ScreenToWorld(finger->position), overrideSlicing);
}

}  // namespace vantry
