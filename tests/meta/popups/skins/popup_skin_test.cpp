/*
 * Exercises the skin shop: which offer each cell shows, how skins are bought, shared, previewed
 * and worn, and how offers follow the date and the coins. OpenShop plants the coins and opens the
 * shop from the menu, and Reopen closes and opens it again to see what lasts. The helpers reach
 * cells by index, while the pilot taps widgets by name. Purchases land in the saves, worn skins in
 * Data and on the figures in the shop, the room and the level.
 */
#include "meta/popups/skins/popup_skin.h"

#include <sstream>

#include "engine/skeleton/skeleton_view.h"
#include "level/actors/player_manager.h"
#include "meta/menu/menu_fixture.h"
#include "meta/rooms/base_room.h"
#include "state/save/save_keys.h"
#include "support/wears.h"

namespace vantry {
namespace {

constexpr int kViking = 7;    // 1000 coins
constexpr int kChampion = 9;  // the event's, or 3000 coins
constexpr int kChef = 14;     // a share
constexpr int kBunny = 30;
constexpr int kFern = 1;  // 1000 coins

class PopupSkinTest : public MenuFixture {
protected:
    void OpenShop(int coins) {
        OpenMenu([coins] { Data::SetInt(SaveKeys::kCoins, coins); });
        pilot->Tap("btnSkinShop");
    }

    // Goes through the real buttons so that the shop's opening code runs again on the current
    // state.
    void Reopen() {
        pilot->Tap("PopupSkin/btnBack");
        pilot->Tap("btnSkinShop");
    }

    /// Ships a catalogue whose second hero and fifth princess are earned in these ways.
    void WriteCatalogue(std::string_view hero, std::string_view princess) {
        // Has to run before the shop opens. The entries at index 1 and 4 take the given ways; the
        // rest are sold for coins.
        std::ostringstream file;
        file << "heroDataAsset: hero\ninfos:\n";
        for (int i = 0; i < 33; ++i) file << "  - {typeUnlock: " << (i == 1 ? hero : "Coin") << "}\n";
        file << "infoPrincess:\n";
        for (int i = 0; i < 8; ++i) file << "  - {typeUnlock: " << (i == 4 ? princess : "Coin") << "}\n";
        assets.Write("catalogues/SkinDatas.yaml", file.str());
    }

    // Looked up on each call and not kept, because some tests open the menu a second time.
    static PopupSkin& Shop() { return *GamePopup::Copy<PopupSkin>(Hub().popupSkinHandler); }
    static SkinShopItem& Hero(int index) { return *Shop().skinShopItems.at(index); }
    static SkinShopPrincessItem& Princess(int index) { return *Shop().skinShopPrincessItems.at(index); }

    /// Presses a button wherever its list is scrolled to.
    static void Press(const Ref<Kestrune::Panelkit::UniButton>& button) {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(button->IsInteractable());
        // The qualified name calls Button's version without virtual dispatch, so an override in
        // UniButton would not run.
        button->Button::OnPointerClick({});
    }
};

TEST_F(PopupSkinTest, EverySkinHasItsCellAndEveryLockedOneExactlyOneOffer) {
    OpenShop(0);
    ASSERT_EQ(std::ssize(Shop().skinShopItems), HeroData::Length());
    ASSERT_EQ(std::ssize(Shop().skinShopPrincessItems), HeroData::LengthPrincess());
    const auto check = [](SkinCell& cell, int index, const std::string& skin) {
        SCOPED_TRACE(skin);
        EXPECT_EQ(cell.index, index);
        EXPECT_TRUE(Wears(*cell.skeleton, skin));
        // Adding the two flags counts the visible offers. The sum must be 0 for index 0, the skin
        // worn from the start, and 1 for each other index, so two offers at once fail as well as
        // none.
        EXPECT_EQ(cell.btnPurchase->Object().ActiveSelf() + cell.btnPurchase1->Object().ActiveSelf(), index > 0);
    };
    for (int i = 0; i < HeroData::Length(); ++i) {
        check(Hero(i), i, HeroData::SkinHeroByIndex(i).first);
        const auto [hasPet, petSkin] = HeroData::HeroHasPetByIndex(i);
        const auto figures = Hero(i).Object().GetComponentsInChildren<SkeletonImage>();
        // The first skeleton image is the hero; a second one, if present, has to wear the pet's
        // skin.
        EXPECT_EQ(figures.size() > 1 ? figures[1]->SkinName() : "", hasPet ? petSkin : "") << i;
    }
    for (int i = 0; i < HeroData::LengthPrincess(); ++i) check(Princess(i), i, HeroData::SkinPrincessByIndex(i));
}

TEST_F(PopupSkinTest, TheExactPriceBuysAndPutsEveryOtherSkinOutOfReach) {
    OpenShop(1000);
    // One coin more than the player owns, so the callback that delivers the skin must not run.
    Shop().OnBuyByCoinPressed(1001, [] { FAIL(); });
    EXPECT_TRUE(Princess(kFern).btnPurchase->interactable);

    Press(Hero(kViking).btnPurchase);
    EXPECT_TRUE(Saves().SaveHero[kViking].unlock);
    EXPECT_EQ(TextOf("txtCurrency"), "0");
    // The same princess was within reach before the purchase; 1000 - 1000 leaves nothing for her.
    EXPECT_FALSE(Princess(kFern).btnPurchase->interactable);
}

TEST_F(PopupSkinTest, ABoughtSkinIsWornInTheRoomAtOnceAndThenInALevel) {
    OpenShop(1000);
    pilot->Tap("hero7/btnPurchase");
    pilot->Tap("hero7");
    // Skin names count from 1 and indices from 0, so index 7 wears Main8. The room changes while
    // the shop is still open.
    EXPECT_TRUE(Wears(*Hub().menuRoom->skeleton, "Main8/Main"));
    EXPECT_FALSE(Wears(*Hub().menuRoom->skeleton, "Main1/Main"));
    pilot->Tap("PopupSkin/btnBack");
    pilot->Tap("btnStartLevel");
    // Fatal if the level does not come up in time, since the next line uses the player.
    ASSERT_TRUE(pilot->WaitUntil([] { return static_cast<bool>(PlayerManager::instance); }));
    EXPECT_TRUE(Wears(*PlayerManager::instance->skeleton, "Main8/Main"));
}

TEST_F(PopupSkinTest, ALockedSkinIsOnlyPreviewedAndTheNextOpeningShowsTheWornOnes) {
    OpenShop(0);
    pilot->Tap("hero1");
    pilot->Tap("princess1");
    EXPECT_TRUE(Wears(*Shop().skeleton, "Main2/Main"));
    EXPECT_TRUE(Wears(*Shop().wifeSkeleton, "Pet2"));
    // Tapping a locked skin changes the figures in the shop, but neither the current choice nor
    // the room.
    EXPECT_EQ(Data::currentHero, 0);
    EXPECT_EQ(Data::currentPrincess, 0);
    EXPECT_TRUE(Wears(*Hub().menuRoom->skeleton, "Main1/Main"));

    // Index 32 belongs to a group of variants. While it is locked the group's panel appears
    // without a button to select.
    Hero(kBunny + 2).Click();
    EXPECT_EQ(Shop().characterGroup->alpha, 1);
    EXPECT_FALSE(IsActive("btnSelectGroup"));

    Reopen();
    EXPECT_EQ(Shop().characterGroup->alpha, 0);
    EXPECT_TRUE(Wears(*Shop().skeleton, "Main1/Main"));
    EXPECT_TRUE(Wears(*Shop().wifeSkeleton, "Pet1"));
}

TEST_F(PopupSkinTest, AVariantOfTheGroupStandsAloneInTheListAndCanAlwaysBeChangedBack) {
    OpenShop(0);
    // Unlocking index 30 is all the test does before it selects 32 and later 31.
    Hero(kBunny).Unlock();
    Hero(kBunny).Click();
    EXPECT_TRUE(IsActive("variant1/mark"));
    pilot->Tap("variant3/btnSelectGroup");
    EXPECT_EQ(Data::currentHero, kBunny + 2);
    EXPECT_FALSE(IsActive("hero30") || IsActive("hero31") || IsActive("variant1/mark"));

    Reopen();
    EXPECT_TRUE(Wears(*Hub().menuRoom->skeleton, "Main33/Main"));
    EXPECT_TRUE(IsActive("variant3/mark"));
    pilot->Tap("variant2/btnSelectGroup");
    EXPECT_EQ(Data::currentHero, kBunny + 1);

    // Choosing a hero outside the group brings the group's first cell back to the list at the next
    // opening.
    pilot->Tap("hero0");
    Reopen();
    EXPECT_TRUE(IsActive("hero30"));
}

TEST_F(PopupSkinTest, AnEventSkinIsSoldForCoinsOnlyOnceTheEventIsOver) {
    // The two dates lie on either side of the event's end. Each is set before OpenShop, so the
    // shop is built for that day.
    options.environment.date = std::chrono::local_days(std::chrono::year(2022) / 3 / 13);
    OpenShop(3000);
    EXPECT_EQ(TextOf("hero9/caption"), "EVENT");
    EXPECT_FALSE(IsActive("hero9/btnPurchase1"));

    options.environment.date = std::chrono::local_days(std::chrono::year(2022) / 3 / 15);
    OpenShop(3000);
    EXPECT_EQ(TextOf("hero9/btnPurchase1/txtCoinPurchase"), "3000");
    Press(Hero(kChampion).btnPurchase1);
    EXPECT_TRUE(Saves().SaveHero[kChampion].unlock);
    EXPECT_EQ(Utils::currentCoin, 0);
}

TEST_F(PopupSkinTest, OnlyAConfirmedShareUnlocks) {
    OpenShop(0);
    Press(Hero(kChef).btnPurchase);
    pilot->Tap("btnSheetCancel");
    EXPECT_EQ(TextOf("txtMessage"), "Facebook share failed!");
    EXPECT_FALSE(Saves().SaveHero[kChef].unlock);
    // The message has to be closed before the next share is tried.
    pilot->Tap("btnOk");

    Press(Hero(kChef).btnPurchase);
    pilot->Tap("btnSheetOk");
    EXPECT_FALSE(IsActive("hero14/btnPurchase"));
    // Reads the heroes back from storage, so the unlock must have been saved.
    Saves().LoadHero();
    EXPECT_TRUE(Saves().SaveHero[kChef].unlock);

    // LengthPrincess() is one past the last valid index, so even a confirmed share must end in a
    // message and no reward.
    Shop().OnShareFacebook(HeroData::LengthPrincess(), false);
    pilot->Tap("btnSheetOk");
    EXPECT_EQ(TextOf("txtMessage"), "Invalid Sharing Reward!");
}

TEST_F(PopupSkinTest, OffersCatchUpWithWhatAPopupAboveTheShopPaid) {
    OpenShop(0);
    // Coins and a hero arrive while a notification covers the shop. Closing it must refresh the
    // offers, with no reopening of the shop.
    Hub().ShowNotificationPopup({}, "A gift");
    Utils::AddCoins(1000);
    Saves().SaveHero[kChampion].unlock = true;
    pilot->Tap("btnOk");
    EXPECT_TRUE(Hero(kViking).btnPurchase->interactable);
    EXPECT_TRUE(Princess(kFern).btnPurchase->interactable);
    EXPECT_FALSE(IsActive("hero9/btnPurchase1"));
}

TEST_F(PopupSkinTest, EasterAndGiftCodeSkinsAreNamedButNotYetGiven) {
    WriteCatalogue("Easter", "Easter");
    OpenShop(0);
    EXPECT_FALSE(Princess(4).btnPurchase->interactable);
    pilot->Tap("hero1/btnPurchase");
    EXPECT_EQ(TextOf("txtMessage"), "Easter event start in march 21");
    pilot->Tap("btnOk");

    Data::SetStatusRewardEaster(3, true);
    Hero(kBunny).Unlock();
    Hero(kBunny + 2).Unlock();
    Shop().RefreshBackEaster();
    EXPECT_FALSE(IsActive("princess4/btnPurchase"));
    // Index 31 gets no Unlock call of its own here, yet offers nothing after the refresh.
    EXPECT_FALSE(IsActive("hero31/btnPurchase"));

    WriteCatalogue("GiftCode", "GiftCode");
    OpenShop(0);
    EXPECT_EQ(TextOf("hero1/caption"), "GIFT CODE");
    EXPECT_EQ(TextOf("princess4/caption"), "GIFT CODE");
    pilot->Tap("hero1/btnPurchase");
    EXPECT_FALSE(Saves().SaveHero[1].unlock);
}

TEST_F(PopupSkinTest, AHeroOfASeasonThatTheShopDoesNotKnowIsAnError) {
    WriteCatalogue("Halloween", "Coin");
    OpenMenu();
    // The menu itself opens with such a catalogue; the exception comes only when the shop is
    // shown.
    EXPECT_THROW(Menu().ShowSkinShop(), std::out_of_range);
}

}  // namespace
}  // namespace vantry
