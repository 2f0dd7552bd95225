/*
 * Ties the manager's members to the names by which a scene sets them, and gives its buttons six
 * named handlers. The handlers share one wrapper, which ignores presses once `leaving_` is set and
 * otherwise plays the click before it acts.
 */
#include "level/flow/game_manager.h"

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "level/flow/cam_follow.h"
#include "meta/level_end/coin_generation.h"
#include "meta/level_end/offers.h"
#include "meta/level_end/win_progress_handle.h"

namespace vantry {

void GameManager::Describe(Fields& fields) {
    // Progress such as `TotalGems`, `EnemyKill` and `isShowLosing` is not listed here, so it
    // starts from the defaults in the class.
    fields("gameState", gameState);
    fields("isTest", isTest);
    fields("playerMove", playerMove);
    fields("canUseTrail", canUseTrail);
    fields("matStone", matStone);

    fields("canvasUI", canvasUI);
    fields("background", background);
    fields("backgroudSprites", backgroudSprites);
    fields("fade", fade);
    fields("_camFollow", _camFollow);

    fields("playControls", playControls);
    fields("BtnEvent", BtnEvent);
    fields("btnCastle", btnCastle);
    fields("btnToShop", btnToShop);
    fields("btnToShop2", btnToShop2);
    fields("BtnReplay", BtnReplay);
    fields("warningEventValentine", warningEventValentine);
    fields("notiCastle", notiCastle);
    fields("txtCoin", txtCoin);
    fields("txtQuestText", txtQuestText);
    fields("imgQuestImage", imgQuestImage);
    fields("mSavePrincess", mSavePrincess);
    fields("mCollect", mCollect);
    fields("mOpenChest", mOpenChest);
    fields("mKill", mKill);
    fields("mCollectRoomItem", mCollectRoomItem);

    fields("gPanelWin", gPanelWin);
    fields("winSp", winSp);
    fields("loseSp", loseSp);
    fields("titleWin", titleWin);
    fields("titleLose", titleLose);
    fields("btnx3Coin", btnx3Coin);
    fields("btnTabNext", btnTabNext);
    fields("bouderCoinFly", bouderCoinFly);
    fields("phaohoa", phaohoa);
    fields("loseObj", loseObj);
    fields("loseObjNormal", loseObjNormal);
    fields("levelTextGameOver", levelTextGameOver);
    fields("txtCoinWin", txtCoinWin);
    fields("txtCoinReward", txtCoinReward);
    fields("txtX5CoinReward", txtX5CoinReward);
    fields("fetchSkipLevelInGame", fetchSkipLevelInGame);
    fields("fetchIncreaseRewardWin", fetchIncreaseRewardWin);
    fields("fetchSkipLevelLose", fetchSkipLevelLose);
    fields("progressHandle", progressHandle);
    fields("popupNewSkin", popupNewSkin);
    fields("popupGift", popupGift);
    fields("coinGeneration", coinGeneration);
    fields("winAhapFile", winAhapFile);

    // Once the player is on the way out, a second choice would race the first.
    const auto button = [&](const char* name, void (GameManager::*press)()) {
        // The handler outlives this call, so it copies `this` and `press`; capturing by reference,
        // as the outer lambda does, would leave it with a dangling `press`.
        fields.Handler(name, [this, press] {
            // Tested at the time of the press, and before the sound, so a late press is silent as
            // well.
            if (leaving_) return;
            SoundClickButton();
            (this->*press)();
        });
    };
    // `OnNextLevel` is overloaded; the type of the `press` parameter picks the version without
    // arguments.
    button("OnNextLevel", &GameManager::OnNextLevel);
    button("OnReplay", &GameManager::OnReplay);
    button("GoToMenu", &GameManager::GoToMenu);
    button("ToNormal", &GameManager::ToNormal);
    button("OnX2Coin", &GameManager::OnX2Coin);
    button("OnSkipByVideo", &GameManager::OnSkipByVideo);
}

}  // namespace vantry
