/*
 * Eases the camera's size and position and the end panel's scale towards their final values on
 * each frame once `beginFollow` is set, then releases the coins unless the panel shows a loss.
 */
#include "level/flow/cam_follow.h"

#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "level/flow/game_manager.h"

namespace vantry {
namespace {

constexpr Vec2 kAimAboveTarget{0, 0.35f};
constexpr float kPanelSpeedFactor = 3;
/// The coins fly once the panel is this close to rest, so that they start and land where they should.
constexpr float kSettledPanelScale = 1.1f;

}  // namespace

void CamFollow::Describe(Fields& fields) {
    fields("objectToFollow", objectToFollow);
    fields("_myCam", _myCam);
    fields("speed", speed);
    fields("camSize", camSize);
    fields("beginFollow", beginFollow);
    fields("PanelWin", PanelWin);
}

void CamFollow::Update() {
    if (!beginFollow) return;
    // Each frame covers a share of what remains: at speed 2 and 0.02 s that is 4% for the camera
    // and 12% for the panel, so both slow down as they arrive.
    const float interpolation = speed * Time::Delta();
    _myCam->orthographicSize = Lerp(_myCam->orthographicSize, camSize, interpolation);

    const float panelScale = Lerp(PanelWin->LocalScale().x, 1.f, kPanelSpeedFactor * interpolation);
    PanelWin->SetLocalScale(Vec2(panelScale));

    if (objectToFollow) {
        SceneObject& camera = _myCam->Object();
        camera.SetPosition(Lerp(camera.Position(), objectToFollow->Position() + kAimAboveTarget, interpolation));
    }

    const GameManager& game = *GameManager::instance;
    if (game.gPanelWin->sprite != game.loseSp && panelScale <= kSettledPanelScale) game.bouderCoinFly->SetActive(true);
}

}  // namespace vantry
