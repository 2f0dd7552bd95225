/*
 * Prepares what a level's quest needs and passes its end to the game manager. Validate gathers the
 * key pins, Awake publishes the manager and looks for the gem burst, and Start settles the quest's
 * target and text. A win is dropped once the attempt is being lost.
 */
#include "level/flow/map_level_manager.h"

#include "level/actors/gems.h"
#include "level/flow/game_manager.h"
#include "level/hazards/liquids.h"
#include "level/input/stick_barrier.h"

namespace vantry {

void MapLevelManager::Describe(Fields& fields) {
    fields("loadListStick", loadListStick);
    fields("isReadOnly", isReadOnly);
    fields("trHostage", trHostage);
    fields("trGems", trGems);
    fields("eQuestType", eQuestType);
    fields("trTarget", trTarget);
    fields("lstAllStick", lstAllStick);
    fields("lavaObj", lavaObj);
    fields("waterObj", waterObj);
}

void MapLevelManager::Validate() {
    // The flag is a described field too, so a template that has it set keeps its own list
    // untouched.
    if (std::exchange(loadListStick, true)) return;
    for (StickBarrier* pin : Object().GetComponentsInChildren<StickBarrier>()) {
        // Pins that the template already lists are skipped, so that none is held twice.
        if (pin->key && std::ranges::find(lstAllStick, Ref(pin)) == lstAllStick.end()) lstAllStick.emplace_back(pin);
    }
}

void MapLevelManager::Awake() {
    Instance = this;
    FetchGemObject();
}

void MapLevelManager::Start() {
    // For other quests `trTarget` stays as the template gave it.
    if (eQuestType == EQuestType::SaveHostage) trTarget = trHostage;
    if (eQuestType == EQuestType::Collect) trTarget = trGems;

    GameManager* game = GameManager::instance.Get();
    if (!game) return;
    if (game->isTest) {
        game->gameState = EGameState::Playing;
        game->Adopt(*this);
    }
    game->OnInitQuestText(eQuestType);
}

void MapLevelManager::OnWin() {
    if (!GameManager::instance->IsLost()) GameManager::instance->ShowWinPanel();
}

void MapLevelManager::OnLose() {
    GameManager::instance->ShowLosePanel();
}

void MapLevelManager::FetchGemObject(Ref<GemHandles> spawn) {
    if (spawn) {
        // A given burst replaces one already set; the search runs only when there is neither.
        GemSpawnObject = spawn;
    } else if (!GemSpawnObject) {
        GemSpawnObject = Object().GetComponentInChildren<GemHandles>();
    }
}

}  // namespace vantry
