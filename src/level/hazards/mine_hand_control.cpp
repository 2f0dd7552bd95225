/*
 * Turns a touch on the lever into distant explosions. The trigger filters what came in, `Activate`
 * throws the handle, and a delayed call searches the current map for the mines whose `controlID`
 * equals `leverID`.
 */
#include "level/hazards/mine_hand_control.h"

#include "engine/physics/collider.h"
#include "level/actors/level_rules.h"
#include "level/flow/game_manager.h"
#include "level/flow/map_level_manager.h"
#include "level/hazards/base_cannon.h"
#include "level/hazards/mine_item.h"
#include "level/hazards/nearest_target.h"
#include "state/sound/sound_manager.h"
#include "tween/tweens.h"

namespace vantry {

void MineHandControl::Describe(Fields& fields) {
    fields("leverID", leverID);
    fields("handleRotRoot", handleRotRoot);
    fields("activateAngle", activateAngle);
}

void MineHandControl::OnTriggerEnter(Collider& other) {
    const Figure figure = Figure::Of(other);
    // A cannon's search zone reaching the lever does not count; its other colliders do.
    const bool isCannon = other.Object().GetComponentInParent<BaseCannon>() && !IsSearchZone(other.Object());
    if (figure.hero || figure.enemy || figure.hostage || other.GetComponent<BaseItem>() || isCannon) Activate();
}

void MineHandControl::Activate() {
    constexpr float kThrowSeconds = 0.1f;
    // Set and tested in one step, so a second visitor neither restarts the throw nor schedules
    // another round of explosions.
    if (std::exchange(IsActivated, true)) return;
    Tweens::Stop(*handleRotRoot);
    Tweens::Rotate(*handleRotRoot, activateAngle, kThrowSeconds);
    After(*this, kThrowSeconds, [this] { SetOffMines(); });
    PlayClip(&SoundManager::mineActiveClip);
}

void MineHandControl::SetOffMines() {
    for (MineItem* mine : GameManager::instance->mapLevel->Object().GetComponentsInChildren<MineItem>()) {
        // Both numbers default to 0, so without the first test an ordinary mine would answer to a
        // lever left at 0.
        if (mine->IsLeverActivated() && mine->controlID == leverID) mine->RemoteActivate(this);
    }
}

}  // namespace vantry
