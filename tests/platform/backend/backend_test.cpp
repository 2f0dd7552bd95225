/*
 * Tests the client side of the backend against a working server, servers that answer nonsense or
 * nothing, and one that lets a session expire. CallEverything issues one call of each kind without
 * waiting between them and lists how each ended. Connect selects the server, and must come before
 * Service<Backend>() is used for that case.
 */
#include "platform/backend/backend.h"

#include <atomic>

#include "services/online_fixture.h"
#include "support/fake_web_server.h"

namespace vantry {
namespace {

class BackendTest : public OnlineTest {
protected:
    /// Makes one call of each kind, and says for each how it ended.
    std::vector<std::string> CallEverything() {
        std::vector<std::string> endings;
        // Takes whatever arguments a call passes on success, so one handler fits them all.
        const auto ok = [&](const auto&...) { endings.push_back("ok"); };
        const auto failed = [&](const ServiceError&) { endings.push_back("failed"); };
        auto& backend = Service<Backend>();
        backend.LoginWithCustomId("device", ok, failed);
        backend.GetProfile(ok, failed);
        backend.SetDisplayName("Ann_FR", ok, failed);
        backend.SetStatistic("VANTRY_LB", 3, ok, failed);
        backend.GetLeaderboard("VANTRY_LB", 0, 100, ok, failed);
        backend.SetPlayerData({{"key", "value"}}, ok, failed);
        backend.GetPlayerData("someone else", ok, failed);
        // The handlers write to a local list, so the calls have to be finished before returning.
        // All seven share these 11 seconds.
        EXPECT_TRUE(RunUntil([&] { return backend.IsIdle(); }, 11));
        return endings;
    }
};

TEST_F(BackendTest, AReadSeesTheWritesMadeBeforeIt) {
    // Only the last call fails, because it asks for another player's data.
    EXPECT_THAT(CallEverything(), testing::ElementsAre("ok", "ok", "ok", "ok", "ok", "ok", "failed"));

    auto& backend = Service<Backend>();
    std::vector<LeaderboardEntry> page;
    // The read is issued without waiting for the write, yet must return 8 and not the 3 set by
    // CallEverything.
    backend.SetStatistic("VANTRY_LB", 8, {}, {});
    backend.GetLeaderboard("VANTRY_LB", 0, 100, [&](const auto& entries) { page = entries; }, {});
    RunUntil([&] { return backend.IsIdle(); });
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page[0].displayName, "Ann_FR");
    EXPECT_EQ(page[0].value, 8);
}

TEST_F(BackendTest, EveryCallFailsWithinOneTimeOutWhenTheServerIsOfNoUse) {
    const auto allFail = testing::AllOf(testing::SizeIs(7), testing::Each("failed"));
    // Each body comes with status 200, so the client has to judge the content. The last one has
    // plausible field names with values of the wrong type.
    for (const char* rubbish :
         {"<html>", "{}", "[1]", R"({"token": "t", "playerId": 1, "entries": [{}], "data": 3})"}) {
        const FakeWebServer fake([&](const WebRequest&) { return WebResponse{.status = 200, .body = rubbish}; });
        Connect({.serverUrl = fake.Url()});
        EXPECT_THAT(CallEverything(), allFail) << rubbish;
    }
    const SilentWebServer silent;
    for (const Environment& environment :
         {Environment{.serverUrl = silent.Url()}, {.serverUrl = RefusingUrl()}, {.offline = true}}) {
        Connect(environment, {});
        EXPECT_THAT(CallEverything(), allFail) << environment.serverUrl;
    }
}

TEST_F(BackendTest, AnExpiredSessionIsRenewedUnnoticed) {
    // Atomic because the server's handler may run on another thread than the test.
    std::atomic<int> logins = 0;
    const FakeWebServer fake([&](WebRequest request) -> WebResponse {
        if (request.url == "/login/custom") {
            return {.status = 200, .body = fmt::format(R"({{"playerId": "p", "token": "t{}"}})", ++logins)};
        }
        // Only the second token is accepted. The first call goes out with t1 and gets 401; the
        // client has to log in again, receive t2 and repeat the call, which makes two logins.
        return {.status = request.headers["Authorization"] == "Bearer t2" ? 200 : 401, .body = R"({"ok": true})"};
    });
    Connect({.serverUrl = fake.Url()});
    bool stored = false;
    Service<Backend>().LoginWithCustomId("device", {}, {});
    Service<Backend>().SetStatistic("VANTRY_LB", 1, [&] { stored = true; }, {});
    EXPECT_TRUE(RunUntil([&] { return stored; }));
    EXPECT_EQ(logins, 2);
}

}  // namespace
}  // namespace vantry
