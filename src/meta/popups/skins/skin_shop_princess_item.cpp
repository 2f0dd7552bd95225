/*
 * Runs a princess's cell. Unlike a hero's, it rebuilds the whole offer at each refresh while the
 * skin is locked, so the start or end of an event shows up then. Easter skins get a further pass
 * that ties their button to the event and to the state of the matching reward.
 */
#include "meta/popups/skins/skin_shop_princess_item.h"

#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "level/actors/hostage_manager.h"
#include "meta/menu/menu_controller.h"
#include "meta/popups/skins/popup_skin.h"
#include "state/data/data.h"
#include "state/save/data_controller.h"

namespace vantry {
namespace {

// These princesses stand for the Easter rewards from `kFirstEasterReward` on.
constexpr int kFirstEasterPrincess = 4;
constexpr int kLastEasterPrincess = 6;
constexpr int kFirstEasterReward = 3;

}  // namespace

void SkinShopPrincessItem::Describe(Fields& fields) {
    SkinCell::Describe(fields);
    fields("lockSprite", lockSprite);
    fields("txtEvent", txtEvent);
}

void SkinShopPrincessItem::Initialized() {
    Refresh();
    Animate(index == Data::currentPrincess);
    TryInitChangeSkin();
}

void SkinShopPrincessItem::Refresh() {
    // An owned skin needs no offer, so the catalogue is not read for it.
    if (IsUnlocked()) return ShowOffer(false);
    info_ = HeroData::PrincessInfoByIndex(index);
    SetUpOffer(txtEvent, false);
    RefreshPrincess(info_, index);
    // Must come last: RefreshPrincess shows the button of any locked skin and would undo the
    // hiding done here.
    if (info_.typeUnlock == EHeroTypeUnlock::Easter) RefreshEasterOffer();
}

void SkinShopPrincessItem::RefreshPrincess(const Info& heroInfo, int id) {
    ShowOffer(!DataController::instance->SavePrincess.at(id).unlock);
    ShowCoinLook(heroInfo);
}

void SkinShopPrincessItem::RefreshEasterOffer() {
    if (index < kFirstEasterPrincess || index > kLastEasterPrincess) return;
    // Princess 4 maps to reward 3, 5 to 4 and 6 to 5. A reward whose status is already set
    // withdraws the offer, even though the skin is still locked in the save.
    if (Data::GetStatusRewardEaster(kFirstEasterReward + index - kFirstEasterPrincess)) return ShowOffer(false);
    // Until Easter starts the button stays visible but cannot be pressed, and wears the lock
    // sprite.
    btnPurchase->interactable = Data::IsEventEasterStarted();
    if (!btnPurchase->interactable) btnPurchase->TargetImage().sprite = lockSprite;
}

void SkinShopPrincessItem::TryInitChangeSkin() {
    Dress(HeroData::SkinPrincessByIndex(index));
}

bool SkinShopPrincessItem::IsUnlocked() const {
    return DataController::instance->SavePrincess.at(index).unlock;
}

void SkinShopPrincessItem::Unlock() {
    // An owned skin returns here, so the save is not written again.
    if (IsUnlocked()) return;
    ShowOffer(false);
    DataController::instance->SavePrincess.at(index).unlock = true;
    DataController::instance->SaveData();
}

void SkinShopPrincessItem::Click() {
    if (IsUnlocked()) Data::currentPrincess = index;
    popupSkin->CurrentClickPrincess = index;
    popupSkin->DisplaySelectPrincess();
    // Freezing the cells has to precede Animate, which sets this one moving again if it is owned.
    popupSkin->StopTimeScaleAllPrincessItem();
    Animate(IsUnlocked());
    // Reached for a locked princess too, so the player can see her before unlocking;
    // Data::currentPrincess is then unchanged.
    popupSkin->ChangeWifeSkin(HeroData::SkinPrincessByIndex(index));
    if (Scenes::ActiveName() == "MainGame" && HostageManager::instance) HostageManager::instance->ChangeSkin();
    if (MenuController::instance) MenuController::SoundClickButton();
}

}  // namespace vantry
