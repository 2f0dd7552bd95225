#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/widgets/canvas_group.h"
#include "meta/popups/popup_actions.h"
#include "meta/popups/skins/skin_shop_item.h"
#include "meta/popups/skins/skin_shop_princess_item.h"
#include "ui/popup/uni_popup.h"

namespace vantry {

struct SocialResult;

/// The skin shop, where the player unlocks and chooses the hero's and the princess's skins. An unlock is saved at
/// once; a choice is saved by whoever opened the shop, as it closes.
class PopupSkin final : public Kestrune::Panelkit::UniPopupBase {
public:
    /// One form of the costume that comes in three, as the large preview shows it.
    struct Variant {
        Ref<SkeletonImage> skinGroup;
        Ref<SceneObject> effectSelectGroup;
        Ref<Button> btnSelectGroup;

        void Describe(Fields& fields);
    };
    static constexpr int kGroupSize = 3;

    Ref<Kestrune::Panelkit::UniButton> btnBack, btnToShop;
    Ref<Label> txtCurrency;
    /// The large previews.
    Ref<SkeletonImage> skeleton, wifeSkeleton;
    /// The cells, in catalogue order.
    std::vector<Ref<SkinShopItem>> skinShopItems;
    std::vector<Ref<SkinShopPrincessItem>> skinShopPrincessItems;
    Sprite purchaseButtonSprite, purchaseButtonLockSprite;
    Color textPurchaseEnoughColor, textPurhcaseNotEnoughColor;
    /// The preview of the hero group and that of a single hero; one shows at a time.
    Ref<CanvasGroup> characterGroup, skeletonCanvasGroup;
    std::array<Variant, kGroupSize> variants;
    Ref<SkeletonImage> petInGroup;

    /// The cells last tapped.
    int CurrentClickHero = 0;
    int CurrentClickPrincess = 0;

    void Describe(Fields& fields) override;
    void Initialized(Action actionBack, Action actionBuyByCoin, DailyRewardAction actionDailyReward,
                     ToShopAction actionToShop, Action actionBuyByVideo);

    void OnBackButtonPressed();
    void OnToShopButtonPressed();

    // The cells.

    /// Shows the coins, and every offer as it stands with them.
    void RefreshOffers();
    void RefreshAllItem();
    void RefreshAllWife();
    void UpdateCurrencyDisplay();
    /// Marks the cell of the skin that is worn.
    void DisplaySelect();
    void DisplaySelectPrincess();
    void StopTimeScaleAllItem();
    void StopTimeScaleAllPrincessItem();
    /// Catches up with what the pets popup has changed.
    void RefreshBackEaster();
    /// The looks of a price that the player can afford, and of one that is too high.
    std::pair<Sprite, Sprite> GetButtonPurchaseSprite() const {
        return {purchaseButtonSprite, purchaseButtonLockSprite};
    }
    std::pair<Color, Color> GetColorTextPurchaseSprite() const {
        return {textPurchaseEnoughColor, textPurhcaseNotEnoughColor};
    }

    // The ways to unlock a skin.

    void OnBuyByCoinPressed(int price, const Action& unlock);
    void OnBuyByVideoAdsPressed(Action actionUnlock);
    void OnDailyRewardButtonPressed();
    void OnEventEasterButtonPressed();
    void OnGiftCodeButtonPressed();
    /// Shares the game for hero `valueShareSuccess` or, without `isBoss`, for that princess.
    void OnShareFacebook(int valueShareSuccess, bool isBoss);
    void ShareCallback(const SocialResult& result);

    // The large previews.

    void PreviewHero(int hero);
    /// Shows the group that ends in `last` with the companion of `hero`. With `choosing`, its variants can be picked.
    void PreviewGroup(int last, int hero, bool choosing);
    void ChangeSkin(const std::string& skinName);
    void ChangeWifeSkin(const std::string& skinName);
    void TryChangeSkinPrincess();
    /// An empty `nameSkinPet` hides the companion.
    void ChangeSkinGroup(const std::string& skin1, const std::string& skin2, const std::string& skin3,
                         const std::string& nameSkinPet);
    /// Lets the group's buttons pick these heroes, and marks the one that is `currentSkin`.
    void UpdateSkinSelectGroup(int id1, int id2, int id3, int currentSkin);
    /// Of the group's cells, leaves only that of the chosen variant in the list.
    void UpdateCurrentSelectInSkinBar(int lastIdOfSkinGroup, int currentSkinInGroup);
    static bool IsInGroup(int index) { return index > kLastOfGroup - kGroupSize && index <= kLastOfGroup; }
    static bool IsInGroupLast(int index) { return index == kLastOfGroup; }

private:
    static constexpr int kLastOfGroup = 32;
    static constexpr int kNoSkin = -1;

    void TryInitChangeSkin();
    void ShowGroup(bool shown);
    void SelectVariant(int hero, int last);
    void ShareSuccess();
    static void LogUnlockAllSkinHero();

    Action actionBack_, actionBuyByCoin_, actionBuyByVideo_;
    DailyRewardAction actionDailyReward_;
    ToShopAction actionToShop_;
    bool cellsSetUp_ = false;
    /// The skin that the last share was for.
    int valueShareSuccessCache_ = kNoSkin;
    bool isBossShareCache_ = false;
};

}  // namespace vantry
