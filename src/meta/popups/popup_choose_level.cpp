/*
 * Opens or bars each world's button by the player's level, and swaps the room behind the menu when
 * a world is picked. A pick runs as a routine: it drops the old room, waits for the new template,
 * shows the room and leaves through the same callback as the back button. The cut scene is a
 * separate path, a chain of delayed steps that ends by hiding both the hub and this popup.
 */
#include "meta/popups/popup_choose_level.h"

#include "level/flow/level_loading.h"
#include "meta/effects/dissolve.h"
#include "meta/map/plane_travel.h"
#include "meta/menu/menu_controller.h"
#include "meta/popups/game_popup.h"
#include "state/bridge/bridge_data.h"
#include "state/data/data.h"
#include "state/data/limits.h"
#include "state/data/utils.h"

namespace vantry {
namespace {

constexpr float kTakeOffDelay = 1;

}  // namespace

void PopupChooseLevel::Describe(Fields& fields) {
    UniPopupBase::Describe(fields);
    fields("btnBack", btnBack);
    fields("lockeds", lockeds);
    fields("btns", btns);
    fields("block", block);
    fields("planeTravel", planeTravel);
    fields.Handler("UseRoom", [this](int index) { UseRoom(index); });
}

void PopupChooseLevel::Initialized(Action actionBack) {
    actionBack_ = std::move(actionBack);
    btnBack->onClick.Set(*this, [this] { OnbBackButtonPressed(); });

    // Whole division gives the index of the last open world. If a world had 10 levels, level 25
    // would give 25 / 10 = 2, so worlds 0 to 2 could be pressed and world 3 would keep its cover.
    const int lastOpen = Utils::CurrentLevel() / kLevelsPerWorld;
    for (int world = 0; world < std::ssize(btns); ++world) {
        btns[world]->interactable = world <= lastOpen;
        if (lockeds.at(world)) lockeds[world]->SetActive(world > lastOpen);
    }
}

void PopupChooseLevel::UseRoom(int index) {
    Spawn(*this, ChangeRoom(index));
}

Routine PopupChooseLevel::ChangeRoom(int index) {
    const Ref<GamePopup> hub = GamePopup::Instance();
    Data::SetCurrentMenuWorld(index);
    hub->DiscardMenuRoom();
    MenuController::instance->block->SetActive(true);

    const Ref<BaseRoom> room = co_await LoadRoomTemplate(index);
    // An empty result leaves the former prefab in place.
    if (room) BridgeData::Instance()->menuRoomPrefab = room;
    hub->ShowRoom(false, true, {});
    OnbBackButtonPressed();
}

void PopupChooseLevel::OnbBackButtonPressed() {
    CallIfSet(actionBack_);
}

void PopupChooseLevel::ActiveCutScene(bool state, Action onCompleted) {
    btnBack->Object().SetActive(!state);
    block->SetActive(state);
    planeTravel->Object().SetActive(false);

    if (const Ref<SceneObject> cover = lockeds.at(Data::CurrentWorld())) {
        cover->SetActive(true);
        for (Dissolve* dissolve : cover->GetComponentsInChildren<Dissolve>()) dissolve->Play();
    }
    // The callback is moved into the timer's closure and copied into the flight's, because both
    // run after this method has returned.
    After(*this, kTakeOffDelay, [this, onCompleted = std::move(onCompleted)] {
        planeTravel->Object().SetActive(true);
        planeTravel->StartTravel(Data::CurrentWorld(), [this, onCompleted] { EndCutScene(onCompleted); });
    });
}

// The caller's callback comes last, when the popup is already inactive.
void PopupChooseLevel::EndCutScene(const Action& onCompleted) {
    btnBack->Object().SetActive(true);
    block->SetActive(false);
    planeTravel->Object().SetActive(false);
    GamePopup::Instance()->Hide();
    Object().SetActive(false);
    CallIfSet(onCompleted);
}

}  // namespace vantry
