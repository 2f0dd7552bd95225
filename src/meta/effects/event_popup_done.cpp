/*
 * Binds three names to methods that load gameplay, uncover the level and count up coins. The last
 * two work on the GameManager instance, which must exist by then.
 */
#include "meta/effects/event_popup_done.h"

#include "level/flow/game_manager.h"
#include "meta/menu/menu_controller.h"
#include "state/data/utils.h"

namespace vantry {
namespace {

constexpr int kFlyingCoins = 5;

}  // namespace

void EventPopupDone::Describe(Fields& fields) {
    fields.Handler("EventLoadScene", [this] { EventLoadScene(); });
    fields.Handler("EventDisableLoading", [this] { EventDisableLoading(); });
    fields.Handler("EventCoinFly", [this] { EventCoinFly(); });
}

void EventPopupDone::EventLoadScene() {
    MenuController::LoadGameplay();
}

void EventPopupDone::EventDisableLoading() {
    Object().SetActive(false);
    GameManager::instance->gameState = EGameState::Playing;
}

void EventPopupDone::EventCoinFly() {
    GameManager& game = *GameManager::instance;
    // With a reward of 50 each call adds 10, so the total is reached after five calls.
    game.CoinTemp += Utils::CoinReward / kFlyingCoins;
    game.txtCoinWin->text = std::to_string(game.CoinTemp);
    game.SoftButton();
}

}  // namespace vantry
