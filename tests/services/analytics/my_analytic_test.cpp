/*
 * Checks how values published under remote keys reach the fields of Data and the banned list of
 * BridgeData. The tests publish through Serve and then call Start, which relaunches the game on
 * one device folder, brings in the managers and waits for the fetch to end. What a start fetches
 * is kept on the device and counts from the start after it, so a test needs one Start to fetch and
 * another to see the values. The server's database and the device's data lie in separate folders
 * that last as long as the test.
 */
#include "services/analytics/my_analytic.h"

#include "services/online_fixture.h"
#include "state/bridge/bridge_data.h"
#include "state/catalogue/config.h"
#include "support/fake_web_server.h"

namespace vantry {
namespace {

class MyAnalyticTest : public OnlineTest {
protected:
    void Fetch() {
        Instantiate("prefabs/managers/BridgeData");
        Build("MyAnalytic: {}");
        // A failed ASSERT leaves this function alone, so the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(RunUntil([] { return MyAnalytic::Instance()->IsFetchComplete(); }));
        RunFrames(2);  // the fetched values become active for the next start
    }

    /// A start of the game on the one device, which applies what the start before it fetched.
    void Start(Environment environment = {}, const std::function<void()>& before = {}) {
        // Replaces a folder the caller may have given, because the next start has to find the
        // fetched values again.
        environment.dataDir = device.Path();
        if (environment.serverUrl.empty()) environment.serverUrl = server->Url();
        Connect(std::move(environment));
        // Runs inside the new launch but before the analytic is built, so a test can plant a value
        // and see whether the fetched ones overwrite it.
        if (before) before();
        Fetch();
    }

    TempFolder device;
};

TEST_F(MyAnalyticTest, WhatIsFetchedCountsFromTheNextStartAndAnUnpublishedKeyReadsEmpty) {
    Serve({.remote = {{"BANNED_USER", "Mallory_Trudy"},
                      {"TURN_ON_NOTIFICATION_UPDATE", "true"},
                      {"LEVEL_DELAY_SHOW_AD", "9"},
                      {"CURRENT_VERSION_ANDROID", "v2"}}});
    Start();
    EXPECT_EQ(Data::bannedUser, "");
    EXPECT_THAT(BridgeData::Instance()->BannedUsers, testing::IsEmpty());
    EXPECT_FALSE(Data::turnOnUpdate || Data::easterEventFlag);
    EXPECT_EQ(Data::currentVersion, "");
    // Still 2 although the 9 has been fetched by now: this start found nothing stored to apply.
    EXPECT_EQ(Data::delayshowAds, 2);

    Start();
    // The underscore in the published value parts the two names.
    EXPECT_THAT(BridgeData::Instance()->BannedUsers, testing::ElementsAre("Mallory", "Trudy"));
    EXPECT_TRUE(Data::turnOnUpdate);
    EXPECT_EQ(Data::currentVersion, "v2");
    EXPECT_EQ(Data::delayshowAds, 9);
}

TEST_F(MyAnalyticTest, TheGamesOwnServerBansWhatItsSettingsName) {
    Serve(ServerConfig::Load(Assets::PathOf("server.yaml")));
    Start();
    Start();
    EXPECT_THAT(BridgeData::Instance()->BannedUsers, testing::Contains("tolvek"));
}

TEST_F(MyAnalyticTest, EachPlatformTakesItsOwnKeys) {
    Serve({.remote = {{"CURRENT_VERSION_ANDROID", "v2"},
                      {"CURRENT_VERSION_IOS", "v3"},
                      {"TURNON_ADS", "Off"},
                      {"ANDROID_REWARDED_ID", "droid"},
                      {"BANNED_USER", "Mallory_Trudy"}}});
    Start();
    // TURNON_ADS switches ads off for Android alone, while the Android version key also serves the
    // desktop. No rewarded id is published for the iPhone, which therefore keeps the one from
    // Config.
    const std::tuple<Platform, std::string, bool, std::string> cases[] = {
        {Platform::Android, "v2", false, "droid"},
        {Platform::IPhone, "v3", true, Config::Instance().admobIosRewardedId},
        {Platform::Desktop, "v2", true, ""},  // no unit is chosen off mobile
    };
    for (const auto& [platform, version, ads, rewardedId] : cases) {
        Start({.platform = platform});
        EXPECT_EQ(Data::currentVersion, version);
        EXPECT_EQ(Data::turnOnAds, ads);
        EXPECT_EQ(Data::rewardedId, rewardedId);
        EXPECT_THAT(BridgeData::Instance()->BannedUsers, testing::ElementsAre("Mallory", "Trudy"));
    }
}

TEST_F(MyAnalyticTest, AValueThatDoesNotParseKeepsTheLastAndTheRestGoOn) {
    Serve({.remote = {{"TIME_CACHE_LEADERBOARD", "soon"},
                      {"TURN_ON_NOTIFICATION_UPDATE", "perhaps"},
                      {"PERCENT_ADS", "70"},
                      {"ANDROID_BANNER_ID", "new"},
                      {"CURRENT_VERSION_ANDROID", "v2"}}});
    Start();
    Start({}, [] { Data::bannerId = "built-in"; });
    EXPECT_EQ(Data::timeCacheLeaderboard, 600);
    EXPECT_TRUE(Data::turnOnUpdate);
    // A split needs two halves, as in 50_50. The lone 70 leaves 100 in place, and the published
    // banner id is not taken either, so the planted one stays.
    EXPECT_EQ(Data::percentAdmob1, 100);
    EXPECT_EQ(Data::bannerId, "built-in");
    EXPECT_EQ(Data::currentVersion, "v2");
}

// With a single draw, a seed takes either the first or the second id of both pairs; separate draws
// would in time give a mix such as aBonly. An id without a partner is used on both sides. The
// twelve seeds have to reach both halves, and std::set sorts its strings, which gives ElementsAre
// a fixed order.
TEST_F(MyAnalyticTest, OneDrawSplitsPlayersBetweenPairedIds) {
    Serve({.remote = {{"PERCENT_ADS", "50_50"},
                      {"ANDROID_BANNER_ID", "a_b"},
                      {"ANDROID_INTERTITIAL_ID", "only"},
                      {"ANDROID_REWARDED_ID", "A_B"}}});
    Start();
    std::set<std::string> choices;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Start({.seed = seed});
        choices.insert(Data::bannerId + Data::rewardedId + Data::intertitialId);
    }
    EXPECT_THAT(choices, testing::ElementsAre("aAonly", "bBonly"));
}

TEST_F(MyAnalyticTest, AFailedFetchSaysWhyAndFallsBackOnTheLastGoodOne) {
    Serve({.remote = {{"LEVEL_DELAY_SHOW_AD", "9"}}});
    Start();

    // Valid JSON with a list under values. It is turned down without a log line about the fetch,
    // hence the empty string in its case.
    const FakeWebServer rubbish(
        [](const WebRequest&) { return WebResponse{.status = 200, .body = R"({"values": [1]})"}; });
    const FakeWebServer broken([](const WebRequest&) { return WebResponse{.status = 500}; });
    const FakeWebServer busy([](const WebRequest&) { return WebResponse{.status = 429}; });
    const std::pair<std::string, const char*> cases[] = {
        {rubbish.Url(), ""}, {broken.Url(), "Fetch failed for unknown reason"}, {busy.Url(), "Fetch throttled until"}};
    for (const auto& [url, line] : cases) {
        // One capture for each case, so that the message of one failure cannot satisfy the next.
        const LogCapture log;
        Start({.serverUrl = url});
        EXPECT_EQ(log.Contains("Fetch"), *line != 0) << url;
        if (*line) {
            EXPECT_TRUE(log.Contains(line));
        }
        // The 9 comes from the one good fetch before the loop, which a failure must not overwrite.
        EXPECT_EQ(Data::delayshowAds, 9);
        EXPECT_EQ(Data::levelpassshowad, 5);
    }
}

}  // namespace
}  // namespace vantry
