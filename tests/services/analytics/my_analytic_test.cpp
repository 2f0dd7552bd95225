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
        ASSERT_TRUE(RunUntil([] { return MyAnalytic::Instance()->IsFetchComplete(); }));
    }
};

TEST_F(MyAnalyticTest, EachPlatformTakesItsOwnKeys) {
    Serve({.remote = {{"CURRENT_VERSION_ANDROID", "v2"},
                      {"CURRENT_VERSION_IOS", "v3"},
                      {"TURNON_ADS", "Off"},
                      {"ANDROID_REWARDED_ID", "droid"},
                      {"BANNED_USER", "Mallory_Trudy"}}});
    const std::tuple<Platform, std::string, bool, std::string> cases[] = {
        {Platform::Android, "v2", false, "droid"},
        {Platform::IPhone, "v3", true, Config::Instance().admobIosRewardedId},
        {Platform::Desktop, "v2", true, Data::rewardedId},
    };
    for (const auto& [platform, version, ads, rewardedId] : cases) {
        Connect({.platform = platform, .serverUrl = server->Url()});
        Fetch();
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
    Data::bannerId = "built-in";
    Fetch();
    EXPECT_EQ(Data::timeCacheLeaderboard, 600);
    EXPECT_TRUE(Data::turnOnUpdate);
    EXPECT_EQ(Data::percentAdmob1, 100);
    EXPECT_EQ(Data::bannerId, "built-in");
    EXPECT_EQ(Data::currentVersion, "v2");
}

TEST_F(MyAnalyticTest, OneDrawSplitsPlayersBetweenPairedIds) {
    Serve({.remote = {{"PERCENT_ADS", "50_50"},
                      {"ANDROID_BANNER_ID", "a_b"},
                      {"ANDROID_INTERTITIAL_ID", "only"},
                      {"ANDROID_REWARDED_ID", "A_B"}}});
    std::set<std::string> choices;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Connect({.serverUrl = server->Url(), .seed = seed});
        Fetch();
        choices.insert(Data::bannerId + Data::rewardedId + Data::intertitialId);
    }
    EXPECT_THAT(choices, testing::ElementsAre("aAonly", "bBonly"));
}

TEST_F(MyAnalyticTest, AFailedFetchFallsBackOnTheLastGoodOne) {
    Serve({.remote = {{"LEVEL_DELAY_SHOW_AD", "9"}}});
    Connect({.dataDir = folder.Path(), .serverUrl = server->Url()});
    Fetch();

    const FakeWebServer rubbish(
        [](const WebRequest&) { return WebResponse{.status = 200, .body = R"({"values": [1]})"}; });
    const FakeWebServer busy([](const WebRequest&) { return WebResponse{.status = 429}; });
    for (const auto& [url, line] : {std::pair(rubbish.Url(), "Fetch failed"), {busy.Url(), "Fetch throttled until"}}) {
        const LogCapture log;
        Connect({.dataDir = folder.Path(), .serverUrl = url});
        Fetch();
        EXPECT_TRUE(log.Contains(line));
        EXPECT_EQ(Data::delayshowAds, 9);
        EXPECT_EQ(Data::levelpassshowad, 5);
    }
}

}  // namespace
}  // namespace vantry
