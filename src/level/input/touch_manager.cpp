/*
 * Turns pointer input into pulled pins, cut ropes and a trail. Update checks whether play is
 * blocked, then lets Press begin a stroke, Hold extend it frame by frame and Release end it.
 * cutOn_ ties the three together, and oldMouse_ carries the last world position from one frame to
 * the next.
 */
#include "level/input/touch_manager.h"

#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/widgets/image.h"
#include "level/flow/game_manager.h"
#include "level/input/stick_barrier.h"
#include "level/ropes/rope_node.h"
#include "meta/popups/game_popup.h"
#include "meta/rooms/base_room.h"
#include "state/data/utils.h"
#include "state/sound/sound_manager.h"

namespace vantry {
namespace {

bool IsBlocked(const GameManager& game) {
    if (game.gameState != EGameState::Playing) return true;
    // A test level skips the checks on panels and popups below, but not the one on the game state.
    if (game.isTest) return false;
    if (game.gPanelWin->Object().ActiveSelf()) return true;

    const GamePopup* hub = GamePopup::Instance().Get();
    return hub && (GamePopup::IsShown(hub->popupShopHandler) || GamePopup::IsShown(hub->popupSkinHandler) ||
                   GamePopup::IsShown(hub->popupDailyRewardHandler) ||
                   (hub->currentRoom && hub->currentRoom->Object().ActiveSelf()));
}

void PullIfPin(const CastHit& hit) {
    if (!hit || !hit.collider->Object().HasTag(Utils::kTagStickBarrier)) return;
    if (auto* pin = hit.collider->Object().GetComponentInParent<StickBarrier>()) pin->StartMove();
}

bool CutIfRope(const CastHit& hit) {
    // The rope node is sought on the collider's own object, while a pin is sought among the
    // parents as well.
    RopeNode* node =
        hit && hit.collider->Object().HasTag(Utils::kTagRope) ? hit.collider->GetComponent<RopeNode>() : nullptr;
    if (!node) return false;
    node->CutAt(hit.point, false);
    PlayClip(&SoundManager::acCutRope);
    return true;
}

}  // namespace

void TouchManager::Describe(Fields& fields) {
    fields("lmTouch", lmTouch);
    fields("thisCamera", thisCamera);
    fields("slicerPrefab", slicerPrefab);
    fields("_trail", _trail);
}

void TouchManager::Start() {
    if (!_trail) _trail = Instantiate(*slicerPrefab);
    _trail->Clear();
    _trail->Object().SetActive(false);
}

void TouchManager::Update() {
    const Input& input = Service<Input>();
    const GameManager& game = *GameManager::instance;
    const bool blocked = IsBlocked(game);

    // A press on a video, or on anything else that covers the level, must not pull the pin behind it.
    if (!blocked && input.PointerDown() && !game.isShowEvent && !input.IsOverInterface(input.PointerPosition())) {
        Press(input.PointerPosition());
    }
    // A release counts even while the level is blocked, or a hovering mouse would go on pulling pins afterwards.
    if (input.PointerUp()) {
        Release();
    } else if (!blocked && cutOn_) {
        // Hold also runs in the frame of the press, so a rope under a still pointer is cut then.
        Hold(input.PointerPosition());
    }
}

void TouchManager::Press(Vec2 screenPosition) {
    _trail->Clear();
    cutOn_ = true;
    oldMouse_ = thisCamera->ScreenToWorld(screenPosition);
    // A line from a point to itself tests just the spot that was pressed.
    PullIfPin(Physics::Linecast(oldMouse_, oldMouse_, lmTouch));
}

void TouchManager::Hold(Vec2 screenPosition) {
    const Vec2 currentMouse = thisCamera->ScreenToWorld(screenPosition);
    // The line covers the whole way since the last position: a swipe from x = 1 to x = 3 still
    // meets a pin at x = 2.
    const CastHit hit = Physics::Linecast(std::exchange(oldMouse_, currentMouse), currentMouse, lmTouch);
    // One hit does one thing: a cut rope rules out a pull.
    if (!CutIfRope(hit)) PullIfPin(hit);

    // Without the trail, pins and ropes still respond.
    if (!GameManager::instance->canUseTrail) return;
    _trail->Object().SetActive(true);
    MoveTrailToCursor(screenPosition);
}

void TouchManager::Release() {
    cutOn_ = false;
    _trail->Clear();
    _trail->Object().SetActive(false);
}

void TouchManager::MoveTrailToCursor(Vec2 screenPosition) {
    _trail->Object().SetPosition(thisCamera->ScreenToWorld(screenPosition));
}

}  // namespace vantry
