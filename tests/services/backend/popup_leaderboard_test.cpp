/*
 * Drives the leaderboard popup against a real server whose database is filled with rivals, and
 * against servers that fail. AddRivals writes the players straight into the database, Open shows
 * the popup, and Row reads a line of the list once it is on screen. The tests cover paging, the
 * country tab, odd display names, the reuse of a loaded list and what remains after a failed
 * request.
 */
#include "services/backend/popup_leaderboard.h"

#include "engine/widgets/shine_effect.h"
#include "server/player_store.h"
#include "services/backend/notices.h"
#include "services/online_fixture.h"
#include "support/fake_web_server.h"

namespace vantry {
namespace {

class LeaderboardTest : public OnlineTest {
protected:
    /// Adds players who all rank above the device's, in this order.
    void AddRivals(const std::vector<std::string>& displayNames) {
        PlayerStore store(folder.Path() / "server.db");
        for (const std::string& name : displayNames) {
            // The level doubles as the login id, so each rival is a new player, even over several
            // calls. The level drops by one per name, which makes the order of the names the order
            // of the ranking.
            const std::string id = store.FindOrCreatePlayer(PlayerStore::Login::CustomId, std::to_string(nextLevel_));
            store.SetDisplayName(id, name);
            store.SetStatistic(id, "VANTRY_LB", nextLevel_--);
        }
    }

    void Open() {
        Data::SetUserName("Ann");
        Data::SetUserCountryCode("FR");
        (GamePopup::Instance() ? *GamePopup::Instance() : StartManagers()).ShowLeaderboard();
    }

    // Waits for the labels through TextOf, so some tests call it and drop the result just to let
    // the list load. A line reads like 1 Rival Lv 900.
    std::string Row(int number) {
        const std::string row = fmt::format("row{}/", number);
        return TextOf(row + "rank") + ' ' + TextOf(row + "userName") + ' ' + TextOf(row + "userLevel");
    }

private:
    // Far above the device's level 1: even the 202 rivals of the country test go no lower than
    // 699.
    int nextLevel_ = 900;
};

// Eleven rivals and the device make twelve players. With ten rows to a page, the device is in row
// 2 of page 2. The end of the rankings counts as a step of its own, from which the back button
// leads to page 2 and not to page 1.
TEST_F(LeaderboardTest, TheLastPageLeadsToTheEndOfTheRankingsAndBack) {
    AddRivals(std::vector<std::string>(11, "Rival_DE"));
    Open();
    EXPECT_EQ(Row(1), "1 Rival Lv 900");
    EXPECT_EQ(TextOf("txtRank"), "World rank: 12");
    EXPECT_TRUE(Scenes::FindActive("row1")->Require<ShineEffect>().Enabled());
    EXPECT_FALSE(Scenes::FindActive("btnBackPage"));

    Tap("btnNextPage");
    EXPECT_EQ(Row(2), "12 Ann Lv 1");
    EXPECT_FALSE(Scenes::FindActive("row3"));
    EXPECT_FALSE(Scenes::FindActive("row1")->Require<ShineEffect>().Enabled());

    Tap("btnNextPage");
    EXPECT_THAT(TextOf("txtWarning"), testing::HasSubstr("end of the rankings"));
    EXPECT_FALSE(Scenes::FindActive("btnNextPage"));
    Tap("btnBackPage");
    EXPECT_EQ(Row(2), "12 Ann Lv 1");
    EXPECT_EQ(TextOf("txtCurrentPage"), "Page: 2");
}

// The device stands 203rd behind 202 rivals, too far down for the world tab, which says 100+ at
// first. The search for its country goes on until it is found, and the world tab then knows the
// exact rank. The lower-case fr does not count as FR, so the device is second in its country.
TEST_F(LeaderboardTest, TheCountryTabLooksFurtherDownAndShowsWorldPositions) {
    AddRivals({"Bob_FR", "Lower_fr"});
    AddRivals(std::vector<std::string>(200, "Rival_DE"));
    Open();
    Row(1);
    EXPECT_EQ(TextOf("txtRank"), "World rank: 100+");

    Tap("btnCountry");
    EXPECT_EQ(Row(1), "1 Bob Lv 900");
    EXPECT_EQ(Row(2), "203 Ann Lv 1");
    EXPECT_EQ(TextOf("txtRank"), "Country rank: 2");
    EXPECT_FALSE(Scenes::FindActive("btnNextPage"));
    Tap("btnWorld");
    EXPECT_EQ(TextOf("txtRank"), "World rank: 203");
}

TEST_F(LeaderboardTest, AnyDisplayNameIsSafeToShow) {
    AddRivals({"<size=900>Big_../../x", "", "Stateless", "Far_99999", "Low_-1", "_"});
    Open();
    EXPECT_EQ(TextOf("row1/userName"), "<size=900>Big");
    // The tag in the name must appear as plain text and not change the size of the label.
    EXPECT_FALSE(Scenes::FindActive("row1/userName")->Require<Label>().style.rich);
    EXPECT_THAT(TextOf("row2/userName"), testing::MatchesRegex("Empty[0-9]{1,4}"));
    EXPECT_THAT(Scenes::FindActive("row3/countryIcon")->Require<Image>().sprite.Name(), testing::EndsWith("us.png"));
    // The names before this row, with country parts such as 99999 and -1 or none, must not stop
    // the list from being filled.
    EXPECT_EQ(Row(7), "7 Ann Lv 1");
}

TEST_F(LeaderboardTest, ALoadedListIsReusedUntilItsTimeIsUp) {
    Open();
    Row(1);
    // Levels count from 0 here and from 1 on screen, so 4 shows as Lv 5. The old Lv 1 therefore
    // gives away a reused list, and a cache time of 0 forces a new load.
    Utils::SetCurrentLevel(4);
    for (const auto& [cacheSeconds, row] : {std::pair(600, "1 Ann Lv 1"), {0, "1 Ann Lv 5"}}) {
        Data::timeCacheLeaderboard = cacheSeconds;
        Tap("PopupLeaderboard/btnBack");
        Open();
        EXPECT_EQ(Row(1), row);
    }
}

TEST_F(LeaderboardTest, AFailedLoadSaysSoAndIsTriedAgainAtTheNextOpening) {
    const SilentWebServer silent;
    const FakeWebServer rubbish([](const WebRequest&) {
        return WebResponse{.status = 200, .body = R"({"playerId": "p", "token": "t", "entries": [{"position": -7}]})"};
    });
    for (const std::string& url : {RefusingUrl(), silent.Url(), rubbish.Url()}) {
        // The silent server never answers, so frames get no patience with it; the other two are
        // given a minute.
        Connect({.serverUrl = url}, std::chrono::milliseconds(url == silent.Url() ? 0 : 60'000));
        // The second opening must fail with a notice again, which shows that a failed load is not
        // kept as a loaded list.
        for (int opening = 0; opening < 2; ++opening) {
            Open();
            EXPECT_EQ(TakeNotice(), OnlineNotices::kNoInternet);
            EXPECT_FALSE(Scenes::FindActive("fetchObj"));
            Tap("PopupLeaderboard/btnBack");
        }
    }
}

TEST_F(LeaderboardTest, AFailedNextPageOrCountrySearchLeavesWhatWasLoaded) {
    Open();
    Row(1);
    // Stops the server after the first page is in, so both buttons below send requests that must
    // fail.
    server.reset();
    for (const char* button : {"btnNextPage", "btnCountry"}) {
        Tap(button);
        EXPECT_EQ(TakeNotice(), OnlineNotices::kNoInternet);
        EXPECT_EQ(Row(1), "1 Ann Lv 1");
        EXPECT_EQ(TextOf("txtCurrentPage"), "Page: 1");
    }
}

}  // namespace
}  // namespace vantry
