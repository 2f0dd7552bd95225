/*
 * Dresses the shop's large previews: a lone hero, the costume in three variants with its
 * companion, or the princess. ShowGroup decides which hero preview is visible, and the skins are
 * then put on by name. Picking a variant writes Data::currentHero and brings the marks on the
 * buttons and the list of cells into line with it.
 */
#include "meta/popups/skins/popup_skin.h"
#include "state/data/data.h"
#include "state/skeleton/dress_or_retry.h"
#include "state/skeleton/skeleton_extension.h"

namespace vantry {
namespace {

std::string MainSkin(int hero) {
    return HeroData::SkinHeroByIndex(hero).first;
}

}  // namespace

// Hero and cell are looked up inside the callback, so a later run uses the hero worn by then. For
// a variant, the click runs the cell's own selection, PreviewGroup then swaps in the last
// variant's companion, and SelectVariant hides the cells of the other two.
void PopupSkin::TryInitChangeSkin() {
    DressOrRetry(*this, [this] {
        const int hero = Data::currentHero;
        if (!IsInGroup(hero)) return PreviewHero(hero);
        SkinShopItem& cell = *skinShopItems.at(hero);
        cell.Click();
        PreviewGroup(cell.lastIndexGroup, cell.lastIndexGroup, true);
        SelectVariant(hero, cell.lastIndexGroup);
    });
}

void PopupSkin::ShowGroup(bool shown) {
    characterGroup->alpha = shown ? 1 : 0;
    // Alpha makes the group invisible but leaves it in place; this flag decides whether its
    // buttons can catch taps meant for what lies beneath.
    characterGroup->blocksRaycasts = shown;
    skeletonCanvasGroup->alpha = shown ? 0 : 1;
}

void PopupSkin::PreviewHero(int hero) {
    ShowGroup(false);
    ChangeSkin(MainSkin(hero));
}

void PopupSkin::PreviewGroup(int last, int hero, bool choosing) {
    ShowGroup(true);
    for (const Variant& variant : variants) {
        variant.btnSelectGroup->Object().SetActive(choosing);
        variant.effectSelectGroup->SetActive(false);
    }
    // Runs after the loop above, which clears the marks that this sets. With `last` 32 the three
    // heroes are 30, 31 and 32.
    if (choosing) UpdateSkinSelectGroup(last - 2, last - 1, last, Data::currentHero);
    ChangeSkinGroup(MainSkin(last - 2), MainSkin(last - 1), MainSkin(last), HeroData::HeroHasPetByIndex(hero).second);
}

void PopupSkin::ChangeSkin(const std::string& skinName) {
    DressOrRetry(*this, [this, skinName] {
        // Checked when the callback runs, not when it is made; an inactive preview is left as it
        // is.
        if (skeleton->Object().ActiveSelf()) SkeletonExtension::ChangeSkin(*skeleton, skinName);
    });
}

void PopupSkin::ChangeWifeSkin(const std::string& skinName) {
    if (wifeSkeleton->Object().ActiveSelf()) SkeletonExtension::ChangeSkin(*wifeSkeleton, skinName);
}

void PopupSkin::TryChangeSkinPrincess() {
    ChangeWifeSkin(HeroData::SkinPrincessByIndex(Data::currentPrincess));
}

void PopupSkin::ChangeSkinGroup(const std::string& skin1, const std::string& skin2, const std::string& skin3,
                                const std::string& nameSkinPet) {
    SkeletonExtension::ChangeSkin(*variants[0].skinGroup, skin1);
    SkeletonExtension::ChangeSkin(*variants[1].skinGroup, skin2);
    SkeletonExtension::ChangeSkin(*variants[2].skinGroup, skin3);
    petInGroup->Object().SetActive(!nameSkinPet.empty());
    if (!nameSkinPet.empty()) SkeletonExtension::ChangeSkin(*petInGroup, nameSkinPet);
}

// The ids must be consecutive, because SelectVariant gets `id3` alone and counts back from it to
// find the others.
void PopupSkin::UpdateSkinSelectGroup(int id1, int id2, int id3, int currentSkin) {
    const std::array heroes{id1, id2, id3};
    for (int i = 0; i < kGroupSize; ++i) {
        variants[i].btnSelectGroup->onClick.Set(*this, [this, hero = heroes[i], id3] { SelectVariant(hero, id3); });
        variants[i].effectSelectGroup->SetActive(heroes[i] == currentSkin);
    }
}

// Wears `hero` without asking the save whether it is owned, so callers must offer this for owned
// skins. With `last` 32 and `hero` 31, `first` is 30 and the second button gets the mark.
void PopupSkin::SelectVariant(int hero, int last) {
    Data::currentHero = hero;
    CurrentClickHero = hero;
    DisplaySelect();
    ChangeSkin(MainSkin(hero));
    const int first = last - kGroupSize + 1;
    for (int i = 0; i < kGroupSize; ++i) variants[i].effectSelectGroup->SetActive(first + i == hero);
    UpdateCurrentSelectInSkinBar(last, hero);
    RefreshAllItem();
}

void PopupSkin::UpdateCurrentSelectInSkinBar(int lastIdOfSkinGroup, int currentSkinInGroup) {
    for (int hero = lastIdOfSkinGroup - kGroupSize + 1; hero <= lastIdOfSkinGroup; ++hero) {
        skinShopItems.at(hero)->Object().SetActive(hero == currentSkinInGroup);
    }
}

}  // namespace vantry
