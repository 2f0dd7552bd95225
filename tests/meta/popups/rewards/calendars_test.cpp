/*
 * Plays the daily gift calendar and the event calendar from chosen days, and checks what a claim
 * pays and where the calendar stands afterwards. Day and week are planted in OpenMenu's callback,
 * then the calendar is opened and its buttons are tapped. Payment shows in the coins and unlocked
 * skins, progress in the day and week counters.
 */
#include "meta/menu/menu_fixture.h"

namespace vantry {
namespace {

class CalendarsTest : public MenuFixture {
protected:
    void OpenDaily(int day, int week) {
        OpenMenu([=] {
            Utils::curDailyGift = day;
            Utils::SaveDailyGift();
            Data::SetWeekNumber(week);
        });
        pilot->Tap("btnDailyReward");
    }
};

TEST_F(CalendarsTest, TheLastDayPaysOneGiftOnceAndStartsTheNextWeek) {
    struct Case {
        int week;
        const char* button;
        int coins;
        bool winsWizard;
    };
    constexpr int kWizard = 6;
    for (const Case& each :
         {Case{1, "btnClaim", 1500, false}, Case{5, "btnDay28", 1500, false}, Case{2, "btnDay21", 0, true}}) {
        SCOPED_TRACE(each.button);
        // Each case gets its own save folder, so that coins, heroes and claimed days do not carry
        // over to the next.
        const TempFolder saves;
        options.environment.dataDir = saves.Path();
        OpenDaily(7, each.week);
        EXPECT_FALSE(IsActive("btnClaimByVideo"));

        pilot->Tap(each.button);
        // A second tap after the claim, on the other gift or the same one, must pay nothing: coins
        // stay at 1500 or 0, and the wizard is won only in week 2.
        pilot->Tap(each.week == 1 ? "btnDay21" : "btnDay28");
        EXPECT_EQ(Utils::currentCoin, each.coins);
        EXPECT_EQ(Saves().SaveHero[kWizard].unlock, each.winsWizard);
        EXPECT_EQ(Data::WeekNumber(), each.week + 1);
        EXPECT_EQ(Utils::curDailyGift, 1);
        EXPECT_FALSE(IsActive("btnClaim"));
        // Ends the game while its save folder still exists; the folder goes at the end of the
        // iteration.
        pilot.reset();
    }
}

TEST_F(CalendarsTest, AVideoThatDoesNotPlayLeavesTheDayToClaimAndAClaimEndsTheDay) {
    OpenDaily(6, 0);
    pilot->Tap("btnClaimByVideo");
    EXPECT_EQ(Utils::currentCoin, 0);
    EXPECT_FALSE(Utils::IsClaimReward());

    pilot->Tap("btnClaim");
    // Day 7 is not due yet, so tapping it adds nothing to the 750, and the week stays 0.
    pilot->Tap("btnDay7");
    EXPECT_EQ(Utils::currentCoin, 750);
    EXPECT_EQ(Data::WeekNumber(), 0);
    EXPECT_TRUE(IsActive("day6/tick"));
    EXPECT_FALSE(IsActive("btnClaim"));
    EXPECT_FALSE(IsActive("btnClaimByVideo"));
}

TEST_F(CalendarsTest, TheEventEndsWithAHeroAndDoesNotStartOver) {
    OpenMenu([] {
        Utils::curEventDailyGift = 7;
        Utils::SaveEventDailyGift();
        Data::SetTotalGoldMedal(300);
    });
    Menu().ShowEventReward();
    pilot->Tap("day7/btnClaim");
    EXPECT_TRUE(Saves().SaveHero[12].unlock);
    EXPECT_EQ(Utils::currentCoin, 0);
    // The event counter runs on to 8, unlike the daily one, which returns to 1 after its seventh
    // day.
    EXPECT_EQ(Utils::curEventDailyGift, 8);
    EXPECT_TRUE(IsActive("day7/tick"));
    EXPECT_FALSE(IsActive("btnClaim"));

    pilot->Tap("btnTabGift");
    EXPECT_FALSE(IsActive("skin5/claimActiveButton"));
    pilot->Tap("skin4/claimActiveButton");
    EXPECT_TRUE(Saves().SavePrincess[4].unlock);
    // Hero and princess share index 4, so this tells apart which list the gift went to. The medals
    // are not spent by claiming.
    EXPECT_FALSE(Saves().SaveHero[4].unlock);
    EXPECT_EQ(Data::TotalGoldMedal(), 300);
}

}  // namespace
}  // namespace vantry
