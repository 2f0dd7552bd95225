/*
 * Drives the main menu and its popups through taps and typed text, and checks labels, button
 * states and stored data. Preferences that the menu reads on opening are written in the callback
 * given to OpenMenu, and the date is set before it; later changes need an explicit call, such as
 * the badge check, to show. Popups come from the shared hub, which keeps a copy of each kind,
 * while the two gift popups are placed on its canvas by hand.
 */
#include "engine/web/browser.h"
#include "engine/widgets/image.h"
#include "meta/menu/menu_fixture.h"
#include "meta/popups/popup_gift_code.h"
#include "meta/popups/popup_gift_code_complete.h"
#include "meta/popups/popup_hard_mode.h"
#include "state/catalogue/config.h"

namespace vantry {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using MenuTest = MenuFixture;

TEST_F(MenuTest, AKindOfPopupHasOneCopyWhichClosesBeforeItsCallbackRuns) {
    OpenMenu();
    Hub().Hide();
    std::vector<std::string> calls;
    const auto note = [&](std::string name) {
        // Notes whether the popup is still on screen at the moment the callback runs. The name is
        // copied, as the callback outlives the call that made it.
        return [&calls, name] { calls.push_back(name + (IsActive("PopupNotification") ? " open" : " closed")); };
    };

    Hub().ShowNotificationPopup(note("first"), "One", "HELLO", "FINE");
    // Asked for while the first is still open, so it is dropped: its text never shows and its
    // callback never runs.
    Hub().ShowNotificationPopup(note("second"), "Two");
    EXPECT_EQ(TextOf("txtMessage"), "One");
    EXPECT_FALSE(IsActive("btnBack"));
    const GamePopup::Handler copy = Hub().popupNotificationHandler;
    pilot->Tap("btnOk");

    // Empty texts leave what the reused copy already shows, so the title and button keep the words
    // of the first call.
    Hub().ShowNotificationPopup(note("third"), "Three", "", "");
    EXPECT_EQ(Hub().popupNotificationHandler, copy);
    EXPECT_EQ(TextOf("title"), "HELLO");
    EXPECT_EQ(TextOf("btnOk/label"), "FINE");
    pilot->Tap("btnOk");
    EXPECT_THAT(calls, ElementsAre("first closed", "third closed"));
}

TEST_F(MenuTest, TheInvitationOnlyCloses) {
    OpenMenu();
    std::vector<std::string> pages;
    const ScopedSubscription browser = Service<Browser>().opened.Add([&](auto& url) { pages.push_back(url); });
    // The second round can tap the invitation again because the first button has closed it.
    for (const char* button : {"btnBack", "btnOk"}) {
        pilot->Tap("btnFacebook");
        pilot->Tap(button);
    }
    EXPECT_THAT(pages, IsEmpty());
}

TEST_F(MenuTest, TheUpdateNoticeUnescapesItsTextsAndHonoursItsToggle) {
    OpenMenu();
    int pages = 0;
    const ScopedSubscription browser = Service<Browser>().opened.Add([&](auto&) { ++pages; });
    // The text holds a backslash and an n, not a line break, and the version uses underscores for
    // dots. Both are converted before they are shown.
    Hub().ShowUpdatePopup("More\\n\\nlevels", "1_2_0", {}, {});
    EXPECT_EQ(TextOf("txtUpdateDescription"), "More\n\nlevels");
    EXPECT_EQ(TextOf("txtNewVersion"), "New Version 1.2.0");
    pilot->Tap("btnOk");
    EXPECT_FALSE(Data::DontShowUpdateAgain());

    Hub().ShowUpdatePopup("", "2", {}, {});
    pilot->Tap("toggleDontShow");
    pilot->Tap("btnBack");
    // The toggle counts even when the notice is dismissed with the back button. The single page
    // was opened by the OK button of the first notice.
    EXPECT_TRUE(Data::DontShowUpdateAgain());
    EXPECT_EQ(pages, 1);
}

TEST_F(MenuTest, EachVisitGrantsTheWeeksHeroesAndListsTheEventSkinsOnce) {
    OpenMenu([] { Data::SetWeekNumber(2); });
    const auto& heroes = Saves().SaveHero;
    // Week 2 unlocks heroes 3 and 4; their neighbours 2 and 5 show that it unlocks no more than
    // those around them.
    EXPECT_THAT((std::array{heroes[2].unlock, heroes[3].unlock, heroes[4].unlock, heroes[5].unlock}),
                ElementsAre(false, true, true, false));

    // A copy, because the list is static and outlives the scene. A second visit that appended to
    // it would make the comparison fail.
    const std::vector<Info> skins = MenuController::SkinValentine;
    EXPECT_FALSE(skins.empty());
    Scenes::Load("MainMenu");
    pilot->Wait(0.1f);
    EXPECT_EQ(MenuController::SkinValentine, skins);
    EXPECT_TRUE(IsActive("homePanel"));
}

TEST_F(MenuTest, TheEventButtonGoesWhenTheEventEnds) {
    using namespace std::chrono;
    const DateTime end = local_days(2022y / March / 14);
    // The end is exclusive: the button is there one minute before midnight and gone at midnight
    // itself.
    for (const DateTime date : {end - 1min, end}) {
        options.environment.date = date;
        OpenMenu();
        EXPECT_EQ(IsActive("btnEvent"), date < end);
    }
}

TEST_F(MenuTest, TheEventBadgeShowsWhileAGiftOrASkinWaits) {
    OpenMenu();
    Saves().SaveHero[10].unlock = true;
    Saves().SavePrincess[4].unlock = true;
    struct Case {
        int medals, day;
        bool claimed, before, after;
    };
    // A claim cannot be taken back, so those cases come last.
    for (const Case& c : std::vector<Case>{{20, 7, false, false, true},
                                           {20, 8, false, true, false},
                                           {99, 8, false, false, true},
                                           {100, 8, false, true, false},
                                           {100, 3, false, false, true},
                                           {100, 3, true, true, false},
                                           {200, 3, true, false, true},
                                           {499, 3, true, true, false},
                                           {500, 3, true, false, true},
                                           {49, 3, true, true, true},
                                           {49, 3, true, false, false}}) {
        Data::SetTotalGoldMedal(c.medals);
        Utils::curEventDailyGift = c.day;
        // Called for its effect, which is to record the claim.
        if (c.claimed) Utils::HasClaimEventReward();
        Menu().warningEventValentine->SetActive(c.before);
        Menu().CheckDisplayWarningDailyGiftEvent();
        EXPECT_EQ(Menu().warningEventValentine->ActiveSelf(), c.after) << c.medals << " medals, day " << c.day;
    }
}

TEST_F(MenuTest, HardLevelsAreOpenUpToTheHighestReachedAndAtTheCurrentOne) {
    OpenMenu([] {
        Utils::SetMaxHardLevel(2);
        Utils::SetCurrentHardLevel(4);
    });
    EXPECT_FALSE(Menu().btnHardMode->interactable);
    Hub().ShowHardMode({});
    const auto& grid = *GamePopup::Copy<PopupHardMode>(Hub().popupHardModeHandler);
    // Asserted and not just expected, since taking the first six of a shorter list would be
    // undefined.
    ASSERT_EQ(std::ssize(grid.btnHardLevel), kHardLevelCount);

    std::string looks;
    for (const auto& button : std::span(grid.btnHardLevel).first(6)) {
        const Sprite& sprite = button->TargetImage().sprite;
        looks += sprite == grid.currentSprite ? '*' : sprite == grid.normalSprite ? 'o' : '#';
        EXPECT_EQ(button->interactable, looks.back() != '#');
    }
    // Stored levels count from 0: 0 to 2 are open up to the highest reached, 3 and 5 are locked,
    // and 4 is open because it is the current one.
    EXPECT_EQ(looks, "ooo#*#");
}

TEST_F(MenuTest, AGiftCodeIsTwelveCapitalsAndIsRefused) {
    OpenMenu();
    auto& popup = Place<PopupGiftCode>("popups/PopupGiftCode");
    popup.Initialized({}, {});
    Hub().Popup().Show(popup);

    pilot->Type("a1-bé CDEFGHIJ");
    // The digit, the accented letter and the space are dropped, the hyphen stays and small letters
    // become capitals. That makes 11 characters, one short, so the button is still disabled.
    EXPECT_EQ(popup.txtGiftCode->Text(), "A-BCDEFGHIJ");
    EXPECT_FALSE(popup.btnOk->interactable);
    pilot->Type("kl");
    // The k fills the twelfth place and the l is ignored.
    EXPECT_EQ(popup.txtGiftCode->Text(), "A-BCDEFGHIJK");
    pilot->Tap("btnOk");
    EXPECT_EQ(TextOf("txtMessage"), "The code is not correct\nPlease try another one!");

    Utils::AddCoins(70);
    popup.CheckRefreshShop();
    EXPECT_EQ(Menu().txtCoin->text, "70");
}

TEST_F(MenuTest, AGiftShowsOnlyTheFiguresThatItDresses) {
    OpenMenu();
    auto& popup = Place<PopupGiftCodeComplete>("popups/PopupGiftCodeComplete");
    popup.Initialized({}, {}, PopupGiftCodeComplete::kNoSkin, 2, "Congratulations", "You got the new skin!");
    EXPECT_FALSE(IsActive("bossSkeleton"));
    EXPECT_TRUE(IsActive("wifeSkeleton"));
    // The same popup is set up again with the figures swapped, so each call must switch one on as
    // well as the other off.
    popup.Initialized({}, {}, 2, PopupGiftCodeComplete::kNoSkin, "", "");
    EXPECT_TRUE(IsActive("bossSkeleton"));
    EXPECT_FALSE(IsActive("wifeSkeleton"));
}

}  // namespace
}  // namespace vantry
