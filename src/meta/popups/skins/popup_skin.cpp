/*
 * Sets up the skin shop and keeps its cells in step with the coins, the owned skins and the
 * current choice. Initialized runs at each opening: it links the cells to the popup, refreshes
 * them and marks the selected hero and princess. Later changes come back through callbacks from
 * the coin shop, and through a subscription to the popup order that catches up after other popups.
 * Cells are found sometimes by their `index` and sometimes by position, so the two must agree.
 */
#include "meta/popups/skins/popup_skin.h"

#include "meta/menu/menu_controller.h"
#include "meta/popups/game_popup.h"
#include "state/data/data.h"
#include "state/data/utils.h"

namespace vantry {

void PopupSkin::Variant::Describe(Fields& fields) {
    fields("skinGroup", skinGroup);
    fields("effectSelectGroup", effectSelectGroup);
    fields("btnSelectGroup", btnSelectGroup);
}

void PopupSkin::Describe(Fields& fields) {
    UniPopupBase::Describe(fields);
    fields("btnBack", btnBack);
    fields("btnToShop", btnToShop);
    fields("txtCurrency", txtCurrency);
    fields("skeleton", skeleton);
    fields("wifeSkeleton", wifeSkeleton);
    fields("skinShopItems", skinShopItems);
    fields("skinShopPrincessItems", skinShopPrincessItems);
    fields("purchaseButtonSprite", purchaseButtonSprite);
    fields("purchaseButtonLockSprite", purchaseButtonLockSprite);
    fields("textPurchaseEnoughColor", textPurchaseEnoughColor);
    fields("textPurhcaseNotEnoughColor", textPurhcaseNotEnoughColor);
    fields("characterGroup", characterGroup);
    fields("skeletonCanvasGroup", skeletonCanvasGroup);
    fields("variants", variants);
    fields("petInGroup", petInGroup);
}

void PopupSkin::Initialized(Action actionBack, Action actionBuyByCoin, DailyRewardAction actionDailyReward,
                            ToShopAction actionToShop, Action actionBuyByVideo) {
    actionBack_ = std::move(actionBack);
    actionBuyByCoin_ = std::move(actionBuyByCoin);
    actionDailyReward_ = std::move(actionDailyReward);
    actionToShop_ = std::move(actionToShop);
    actionBuyByVideo_ = std::move(actionBuyByVideo);

    for (const auto& cell : skinShopItems) {
        cell->popupSkin = this;
        // One-time setup of a cell. The flag is raised only after the whole loop, so every hero
        // cell gets it at the first opening.
        if (!cellsSetUp_) cell->FirstInitialized();
        cell->Initialized();
    }
    RefreshAllItem();
    for (const auto& cell : skinShopPrincessItems) {
        cell->popupSkin = this;
        cell->Initialized();
    }
    // Done at the first opening only, since a new subscription each time would repeat the refresh
    // more often with every visit.
    if (!std::exchange(cellsSetUp_, true)) {
        // The calendars open above the shop, and may have paid coins or a skin by the time they close.
        const auto catchUp = [this] {
            // A hidden shop is skipped, because Initialized refreshes the coins and the cells when
            // it opens again.
            if (Object().ActiveSelf()) RefreshOffers();
        };
        GamePopup::Instance()->Popup().SortingOrder().Subscribe(catchUp).AddTo(*this);
    }
    DisplaySelect();
    DisplaySelectPrincess();

    btnBack->onClick.Set(*this, [this] { OnBackButtonPressed(); });
    btnToShop->onClick.Set(*this, [this] { OnToShopButtonPressed(); });
    UpdateCurrencyDisplay();
    TryInitChangeSkin();
    TryChangeSkinPrincess();
}

void PopupSkin::OnBackButtonPressed() {
    CallIfSet(actionBack_);
}

void PopupSkin::OnToShopButtonPressed() {
    // The first callback updates the coin label and the last refreshes the hero cells, whose
    // offers may depend on the new total.
    CallIfSet(actionToShop_, WhileAlive(*this, [this] { UpdateCurrencyDisplay(); }), Action(),
              WhileAlive(*this, [this] { RefreshAllItem(); }));
}

void PopupSkin::RefreshAllItem() {
    for (const auto& cell : skinShopItems) cell->Refresh(HeroData::HeroInfoByIndex(cell->index));
}

void PopupSkin::RefreshAllWife() {
    for (const auto& cell : skinShopPrincessItems) cell->Refresh();
}

void PopupSkin::UpdateCurrencyDisplay() {
    txtCurrency->text = std::to_string(Utils::currentCoin);
}

void PopupSkin::RefreshOffers() {
    UpdateCurrencyDisplay();
    RefreshAllItem();
    RefreshAllWife();
}

void PopupSkin::DisplaySelect() {
    // Exactly the cells whose `index` is the current hero are marked, so this also clears the mark
    // of the former choice.
    for (const auto& cell : skinShopItems) cell->effectSelect->SetActive(cell->index == Data::currentHero);
}

void PopupSkin::DisplaySelectPrincess() {
    for (const auto& cell : skinShopPrincessItems) cell->effectSelect->SetActive(cell->index == Data::currentPrincess);
}

void PopupSkin::StopTimeScaleAllItem() {
    for (const auto& cell : skinShopItems) cell->Animate(false);
}

void PopupSkin::StopTimeScaleAllPrincessItem() {
    for (const auto& cell : skinShopPrincessItems) cell->Animate(false);
}

void PopupSkin::RefreshBackEaster() {
    // The menu may not exist, in which case there is no badge to refresh.
    if (MenuController::instance) MenuController::instance->RefreshNotiPet();
    ChangeSkin(HeroData::SkinHeroByIndex(Data::currentHero).first);
    DisplaySelect();
    DisplaySelectPrincess();
    // Looked up by position, not by `index`, so the list must stand in the order of hero indices.
    // A current hero beyond its end makes `at` throw.
    skinShopItems.at(Data::currentHero)->UpdateAnimationItem();
    StopTimeScaleAllPrincessItem();
    SkinShopPrincessItem& princess = *skinShopPrincessItems.at(Data::currentPrincess);
    // All princesses are stopped first, and then the selected one moves only if she is owned.
    princess.Animate(princess.IsUnlocked());

    // Once a variant of the group is owned, only those after it are on offer.
    const int first = kLastOfGroup - kGroupSize + 1;
    // Each owned variant rewrites the buttons of the whole group, so the last one owned decides.
    // In a group of 4 to 6 with 4 and 5 owned, the pass for 4 shows 5 and 6, and the pass for 5
    // then leaves only 6. If none is owned, the buttons stay as they were.
    for (int owned = first; owned <= kLastOfGroup; ++owned) {
        if (!skinShopItems.at(owned)->IsUnlocked()) continue;
        for (int hero = first; hero <= kLastOfGroup; ++hero) {
            skinShopItems.at(hero)->btnPurchase->Object().SetActive(hero > owned);
        }
    }
    RefreshAllWife();
}

}  // namespace vantry
