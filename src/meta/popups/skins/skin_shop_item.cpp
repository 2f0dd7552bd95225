/*
 * Runs a hero's cell from setup to tap. FirstInitialized loads the catalogue entry and wires the
 * offer, and must precede Initialized, which sets the cell's state for an opening. A tap previews
 * the skin in the shop; if it is owned, the tap also wears it and passes the change to the room
 * and, in the level, to the player.
 */
#include "meta/popups/skins/skin_shop_item.h"

#include <stdexcept>

#include "engine/scene/scenes.h"
#include "level/actors/player_manager.h"
#include "meta/menu/menu_controller.h"
#include "meta/popups/game_popup.h"
#include "meta/popups/skins/popup_skin.h"
#include "meta/rooms/base_room.h"
#include "services/analytics/lumen_analytic.h"
#include "state/data/data.h"
#include "state/data/utils.h"
#include "state/save/data_controller.h"

namespace vantry {

void SkinShopItem::Describe(Fields& fields) {
    SkinCell::Describe(fields);
    fields("txtLabel", txtLabel);
    fields("lastIndexGroup", lastIndexGroup);
}

void SkinShopItem::FirstInitialized() {
    // SetUpOffer below reads `info_`, so the entry has to be loaded before it.
    info_ = HeroData::HeroInfoByIndex(index);
    TryInitChangeSkin();
    if (!SetUpOffer(txtLabel, true)) {
        throw std::out_of_range("the shop cannot offer hero " + std::to_string(index) + " by his typeUnlock");
    }
}

void SkinShopItem::Initialized() {
    // Choosing a variant of the group hid the cells of the others.
    Object().SetActive(true);
    ShowOffer(!IsUnlocked());
    Animate(index == Data::currentHero);
}

// Hides an offer but does not bring one back; Initialized does that.
void SkinShopItem::Refresh(const Info& heroInfo) {
    if (IsUnlocked()) ShowOffer(false);
    ShowCoinLook(heroInfo);
}

void SkinShopItem::TryInitChangeSkin() {
    Dress(HeroData::SkinHeroByIndex(index).first);
}

void SkinShopItem::UpdateAnimationItem() {
    // Everything is frozen first, so tapping a locked skin leaves no cell moving.
    popupSkin->StopTimeScaleAllItem();
    if (!IsUnlocked() || !skeleton->IsValid()) return;
    // A hero with a companion needs a second SkeletonImage below the preview, or `at(1)` throws.
    if (HeroData::HeroHasPetByIndex(index).first) {
        // The first is the preview itself.
        skeleton->Object().GetComponentsInChildren<SkeletonImage>().at(1)->SetAnimation(0, "Fly", true);
    }
    Animate(true);
}

bool SkinShopItem::IsUnlocked() const {
    return DataController::instance->SaveHero.at(index).unlock;
}

void SkinShopItem::Unlock() {
    // Keeps a repeated unlock from saving and logging the event twice.
    if (IsUnlocked()) return;
    ShowOffer(false);
    DataController::instance->SaveHero.at(index).unlock = true;
    DataController::instance->SaveData();
    LumenAnalytic::LogEventUnlockSkinHero(HeroData::NameHeroWithIndex(index), Utils::currentCoin,
                                          Utils::CurrentLevel() + 1);
}

void SkinShopItem::Click() {
    // Set before the calls below, which show or apply the worn hero. For a locked skin the worn
    // hero stays as it was.
    if (IsUnlocked()) Data::currentHero = index;
    popupSkin->CurrentClickHero = index;
    popupSkin->DisplaySelect();
    Preview();
    UpdateAnimationItem();
    if (IsUnlocked()) {
        if (const Ref<BaseRoom> room = GamePopup::Instance()->menuRoom) room->WearCurrentSkin();
        if (Scenes::ActiveName() == "MainGame" && PlayerManager::instance) PlayerManager::instance->ChangeSkin();
    }
    MenuController::SoundClickButton();
}

void SkinShopItem::Preview() {
    // Any owned variant opens the group with its buttons; while locked, just the last one does,
    // without them. So hero 31 is shown alone until he is owned, whereas 32 shows the group either
    // way.
    if (IsUnlocked() ? PopupSkin::IsInGroup(index) : PopupSkin::IsInGroupLast(index)) {
        popupSkin->PreviewGroup(lastIndexGroup, index, IsUnlocked());
    } else {
        popupSkin->PreviewHero(index);
    }
}

}  // namespace vantry
