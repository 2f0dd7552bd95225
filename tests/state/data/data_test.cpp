/*
 * Tests the static accessors of `Data` and `Utils` over the stored preferences: what they make of
 * damaged values, how the calendars follow the date, and what outlasts a restart. Most tests write
 * a preference directly and read it back through an accessor. Those about time start the engine on
 * a chosen date, and a folder shared between starts stands for one device.
 */
#include <climits>

#include "engine/web/browser.h"
#include "state/state_fixture.h"

namespace vantry {
namespace {

using namespace std::chrono;

class DataTest : public StateTest {
protected:
    // Each start uses the same folder, so a second call acts as the same install on a later day. A
    // date that cannot be parsed throws here.
    void StartOn(const char* date) { Relaunch({.dataDir = folder.Path(), .date = ParseDateTimeText(date).value()}); }

    TempFolder folder;
};

TEST_F(DataTest, ADamagedValueReadsAsItsDefault) {
    WriteConfig("maxLevelCanReach: 10");
    const struct {
        const char* key;
        int (*read)();
        // The highest value that is still accepted; one more counts as damage.
        int highest;
    } cases[] = {
        {"current_level_play", Utils::CurrentLevel, kMaxCount},
        {"max_level_play", Utils::MaxLevel, kMaxCount},
        {"current_hard_level_play", Utils::CurrentHardLevel, 39},
        {"max_hard_level_play", Utils::MaxHardLevel, 39},
        {"current_room", Data::CurrentWorld, 11},
        {"current_menu_room", Data::CurrentMenuWorld, 11},
        {"castle_current_map", Data::CastleCurrentMap, 5},
        {"cache_level_index_3", [] { return Utils::GetCacheLevelIndex(3); }, 9},
    };
    for (const auto& [key, read, highest] : cases) {
        const LogCapture log;
        // Below the range, just above it, a fraction, and a number stored as text: each must read
        // as 0 without being rounded or converted.
        for (const PreferenceValue& damaged : {PreferenceValue(-1), {highest + 1}, {1.5f}, {"3"}}) {
            Prefs().Set(key, damaged);
            EXPECT_EQ(read(), 0) << key;
        }
        EXPECT_TRUE(log.Contains(key));
        Prefs().Set(key, highest);
        EXPECT_EQ(read(), highest) << key;
    }
}

TEST_F(DataTest, AnyPositiveFlagIsTrue) {
    // With nothing stored, sound is on and vibration is off, so the values set below turn both
    // defaults round.
    EXPECT_TRUE(Data::UserSound());
    EXPECT_FALSE(Data::UserVibrate());
    Prefs().Set("sound_state", -1);
    Prefs().Set("vibrate_state", 5);
    EXPECT_FALSE(Data::UserSound());
    EXPECT_TRUE(Data::UserVibrate());
}

TEST_F(DataTest, CoinsNeitherOverflowNorGoNegative) {
    Utils::currentCoin = INT_MAX - 100;
    Utils::AddCoins(Utils::CoinReward);
    EXPECT_EQ(Utils::currentCoin, INT_MAX);
    // INT_MAX + INT_MIN is -1, which is held at 0.
    Utils::AddCoins(INT_MIN);
    EXPECT_EQ(Utils::currentCoin, 0);
}

TEST_F(DataTest, TheCalendarsGoByTheDayStamp) {
    StartOn("2022-02-03 23:00");
    Utils::LoadGameData();
    EXPECT_EQ(Utils::curDailyGift, 1);
    Utils::HasClaimReward();
    // The stamp is the day and then the month, without a year: 3 February gives "3_2".
    EXPECT_EQ(Prefs().GetString("ostrel.vantry.KEY_DAILY_REWARD"), "3_2");
    EXPECT_TRUE(Utils::IsClaimReward());
    EXPECT_FALSE(Utils::IsClaimEventReward());
    Utils::curDailyGift = Utils::curEventDailyGift = 8;
    Utils::SaveDailyGift();
    Utils::SaveEventDailyGift();
    // The relaunch in `StartOn` ends the run without a save, so a frame runs first, after the
    // gifts have been stored.
    RunFrames(1);

    StartOn("2022-02-06T22:00");
    Utils::LoadGameData();
    EXPECT_FALSE(Utils::IsClaimReward());
    // The daily calendar is back at 1 after the days that were missed, while the event calendar
    // keeps its 8.
    EXPECT_EQ(Utils::curDailyGift, 1);
    EXPECT_EQ(Utils::curEventDailyGift, 8);
    // From 3 February 23:00 to 6 February 22:00 is 71 hours, which makes two whole days. The party
    // is 35 days and 2 hours off, at the midnight that begins 14 March.
    EXPECT_EQ(Data::TotalDays(), 2);
    EXPECT_EQ(Utils::FormatTime(Data::TimeToLumenParty()), "35d 2h");
    EXPECT_EQ(Utils::FormatTime(5h + 3min + 9s), "05:03:09");
}

TEST_F(DataTest, TheLeaderboardTimeIsNowWhenAbsentAndLongAgoWhenDamaged) {
    StartOn("2022-03-01 12:00");
    EXPECT_EQ(Data::OldTimeRequestLeaderboard(), Time::LocalNow());
    Data::SetOldTimeRequestLeaderboard(Time::LocalNow() - 61s);
    EXPECT_EQ(Time::LocalNow() - Data::OldTimeRequestLeaderboard(), 61s);
    // 30 February does not exist, so the text has the right form but names no date. It must read
    // as a time long past, not as now, which is what an absent value gives.
    Prefs().Set("lb_cache_request", "2022-02-30 12:00:00");
    EXPECT_GT(Time::LocalNow() - Data::OldTimeRequestLeaderboard(), years(1000));
}

TEST_F(DataTest, TheLoginIdLastsAndDiffersBetweenInstallsThatShareASeed) {
    StartOn("2022-03-01");
    const std::string id = Data::CustomId();
    RunFrames(1);
    StartOn("2022-03-01");
    EXPECT_EQ(Data::CustomId(), id);
    // Without the folder this is a new install, though its date is the same; the id therefore
    // can't follow from the date alone.
    Relaunch({.date = ParseDateTimeText("2022-03-01")});
    EXPECT_NE(Data::CustomId(), id);
}

TEST_F(DataTest, AnEasterRewardNeedsItsEggsAndIsClaimedOnce) {
    Data::SetCurrentEgg(99);
    EXPECT_TRUE(Data::CheckConditionRewardEventEaster());
    // Marks the first reward as claimed. The 99 eggs were enough for it but fall short of the
    // next, which takes 100.
    Prefs().Set("reward_easter_0", 1);
    EXPECT_FALSE(Data::CheckConditionRewardEventEaster());
    Data::SetCurrentEgg(100);
    EXPECT_TRUE(Data::CheckConditionRewardEventEaster());
}

TEST_F(DataTest, EachPhoneOpensItsOwnStore) {
    std::vector<std::string> opened;
    for (const Platform platform : {Platform::Android, Platform::Desktop, Platform::IPhone}) {
        Relaunch({.platform = platform});
        // Each relaunch replaces the engine and its services, so the listener has to be added
        // again.
        Service<Browser>().opened.Add([&](const std::string& url) { opened.push_back(url); });
        Utils::GotoStore();
    }
    // Two addresses for three platforms: the desktop opens nothing.
    EXPECT_THAT(opened, testing::ElementsAre("market://details?id=ostrel.vantry", testing::StartsWith("https://")));
}

}  // namespace
}  // namespace vantry
