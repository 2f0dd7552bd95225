/*
 * Unlocks a hero's skin, either through the shop's cell or straight in the save data.
 */
#include "meta/popups/rewards/weekly_skin.h"

#include "meta/menu/menu_controller.h"
#include "meta/popups/game_popup.h"
#include "meta/popups/skins/popup_skin.h"
#include "services/analytics/lumen_analytic.h"
#include "state/catalogue/hero_data.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"

namespace vantry {

void GrantWeeklySkin(int hero) {
    MenuController::SoundClickButton();
    if (auto* shop = GamePopup::Copy<PopupSkin>(GamePopup::Instance()->popupSkinHandler)) {
        return shop->skinShopItems.at(hero)->Unlock();
    }
    // Without a shop there is no cell to do the work. This path sets the flag in memory and logs
    // it, but leaves saving to the caller.
    DataController::instance->SaveHero.at(hero).unlock = true;
    LumenAnalytic::LogEventUnlockSkinHero(HeroData::NameHeroWithIndex(hero), Utils::currentCoin,
                                          Utils::CurrentLevel() + 1);
}

}  // namespace vantry
