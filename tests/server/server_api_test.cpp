#include "server/server_api.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/engine_test.h"
#include "support/mutations.h"

namespace vantry {
namespace {

using Json = nlohmann::json;

class ServerApiTest : public testing::Test {
protected:
    ApiReply Send(const std::string& path, const std::string& body, const std::string& token) {
        return AnswerRequest({"POST", path, token, body, now}, config, store);
    }
    int StatusOf(const std::string& path, const Json& body, const std::string& token = "") {
        return Send(path, body.dump(), token).status;
    }
    Json Call(const std::string& path, const Json& body, const std::string& token = "") {
        const ApiReply reply = Send(path, body.dump(), token);
        EXPECT_EQ(reply.status, 200) << path << ": " << reply.body;
        return Json::parse(reply.body);
    }
    std::string Login(const std::string& customId) { return Call("/login/custom", {{"customId", customId}})["token"]; }
    Json SignIn(const std::string& name) {
        return Call("/social/login", {{"name", name}, {"passphrase", "open sesame"}});
    }

    std::vector<std::string> Ranked(const std::string& token, int start, int count) {
        std::vector<std::string> names;
        const Json page = Call("/leaderboard", {{"statistic", "LB"}, {"start", start}, {"count", count}}, token);
        for (const Json& entry : page["entries"]) {
            EXPECT_EQ(entry["position"], start++);
            names.push_back(entry["displayName"]);
        }
        return names;
    }

    TempFolder folder;
    ServerConfig config;
    PlayerStore store{folder.Path() / "server.db"};
    PlayerStore::Time now = std::chrono::sys_days(std::chrono::year(2022) / 3 / 1);
};

TEST_F(ServerApiTest, PlayerPathsNeedAnUnexpiredPlayerToken) {
    const std::string token = Login("ann");
    const std::string socialToken = SignIn("ann")["accessToken"];
    for (const char* path : {"/player/profile", "/player/name", "/player/statistic", "/player/data/write",
                             "/player/data/read", "/leaderboard"}) {
        for (const std::string& wrong : {std::string(), std::string("guess"), socialToken}) {
            EXPECT_EQ(StatusOf(path, Json::object(), wrong), 401) << path;
        }
    }
    EXPECT_EQ(StatusOf("/login/social", {{"accessToken", token}}), 401);

    now += config.tokenLifetime - std::chrono::seconds(1);
    EXPECT_EQ(StatusOf("/player/profile", Json::object(), token), 200);
    now += std::chrono::seconds(1);
    EXPECT_EQ(StatusOf("/player/profile", Json::object(), token), 401);
    EXPECT_EQ(StatusOf("/login/social", {{"accessToken", socialToken}}), 401);
}

TEST_F(ServerApiTest, AnotherPlayersDataCannotBeReadOrWritten) {
    const std::string ann = Login("ann");
    const std::string mallory = Login("mallory");
    const Json annId = Call("/player/profile", Json::object(), ann)["playerId"];
    Call("/player/data/write", {{"data", {{"save", "secret"}}}}, ann);

    EXPECT_EQ(StatusOf("/player/data/read", {{"playerId", annId}}, mallory), 403);
    EXPECT_EQ(StatusOf("/player/data/write", {{"playerId", annId}, {"data", {{"save", "gone"}}}}, mallory), 403);
    EXPECT_EQ(StatusOf("/player/name", {{"playerId", annId}, {"displayName", "Loser"}}, mallory), 403);
    EXPECT_EQ(Call("/player/data/read", Json::object(), mallory)["data"], Json::object());
    EXPECT_EQ(Call("/player/data/read", {{"playerId", annId}}, Login("ann"))["data"]["save"], "secret");
}

TEST_F(ServerApiTest, AnAccountNeedsItsPassphraseAndLeadsToItsOwnPlayer) {
    const Json first = SignIn("Ann");
    const Json second = SignIn("ann");
    const Json player = Call("/login/social", first)["playerId"];
    EXPECT_EQ(Call("/login/social", second)["playerId"], player);
    EXPECT_NE(Call("/login/custom", {{"customId", first["userId"]}})["playerId"], player);
    EXPECT_EQ(StatusOf("/social/login", {{"name", "Ann"}, {"passphrase", "open barley"}}), 401);

    Call("/social/logout", first);
    EXPECT_EQ(StatusOf("/login/social", first), 401);
    EXPECT_EQ(StatusOf("/login/social", second), 200);
}

TEST_F(ServerApiTest, NoSecretIsStoredInTheClear) {
    const std::string token = Login("device-login-id");
    const std::string socialToken = SignIn("a-public-name")["accessToken"];
    std::ostringstream bytes;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
        bytes << std::ifstream(file.path()).rdbuf();

    ASSERT_NE(bytes.str().find("a-public-name"), std::string::npos);
    EXPECT_NE(bytes.str().find("$argon2id$"), std::string::npos);
    for (const std::string& secret : {token, socialToken, std::string("device-login-id"), std::string("open sesame")}) {
        EXPECT_EQ(bytes.str().find(secret), std::string::npos) << secret;
    }
}

TEST_F(ServerApiTest, LeaderboardRanksByValueThenByWhoGotThereFirst) {
    const std::string hostile = "'); DROP TABLE players;--";
    const std::pair<std::string, int> scores[] = {{"ann", 3}, {"bob", 5}, {hostile, 9}, {"dee", 5},
                                                  {"ann", 5}, {"bob", 5}, {hostile, 1}};
    for (const auto& [name, value] : scores) {
        const std::string token = Login(name);
        Call("/player/name", {{"displayName", name}}, token);
        Call("/player/statistic", {{"statistic", "LB"}, {"value", value}}, token);
    }
    const std::string watcher = Login("watcher");
    Call("/player/statistic", {{"statistic", "OTHER"}, {"value", 99}}, watcher);

    EXPECT_EQ(Ranked(watcher, 0, 100), (std::vector<std::string>{"bob", "dee", "ann", hostile}));
    EXPECT_EQ(Ranked(watcher, 1, 2), (std::vector<std::string>{"dee", "ann"}));
    EXPECT_TRUE(Ranked(watcher, 30, 100).empty());
}

TEST_F(ServerApiTest, BadRequestsGetAMessageAndChangeNothing) {
    const std::string token = Login("ann");
    config.titleId = "VNTRY";
    Json tooManyKeys;
    for (int i = 0; i < PlayerStore::kMaxEntriesPerPlayer; ++i) tooManyKeys[std::to_string(i)] = "x";
    Call("/player/data/write", {{"data", {{"save", "kept"}}}}, token);

    const std::pair<std::string, std::string> requests[] = {
        {"/nowhere", "{}"},
        {"/config", "{}"},
        {"/login/custom", "{"},
        {"/login/custom", std::string(100000, '[') + std::string(100000, ']')},
        {"/login/custom", R"({"customId": "", "titleId": "VNTRY"})"},
        {"/login/custom", R"({"customId": "ann", "titleId": "OTHER"})"},
        {"/social/login", R"({"name": "ann", "passphrase": "short"})"},
        {"/player/name", R"({"displayName": "a\nb"})"},
        {"/player/name", "{\"displayName\": \"\xff\"}"},
        {"/player/name", Json{{"displayName", std::string(81, 'a')}}.dump()},
        {"/player/statistic", R"({"statistic": "LB", "value": 18446744073709551615})"},
        {"/player/statistic", R"({"statistic": "LB", "value": "1"})"},
        {"/leaderboard", R"({"statistic": "LB", "start": -1, "count": 10})"},
        {"/leaderboard", R"({"statistic": "LB", "start": 0, "count": 101})"},
        {"/player/data/write", R"({"data": {"save": "lost", "z": 1}})"},
        {"/player/data/write", Json{{"data", {{"save", std::string(40000, 'a')}}}}.dump()},
        {"/player/data/write", Json{{"data", tooManyKeys}}.dump()},
    };
    for (const auto& [path, body] : requests) {
        const ApiReply reply = Send(path, body, token);
        EXPECT_EQ(reply.status / 100, 4) << path << ' ' << body.substr(0, 80);
        EXPECT_TRUE(Json::parse(reply.body).contains("error"));
    }
    EXPECT_EQ(Call("/player/data/read", Json::object(), token)["data"], (Json{{"save", "kept"}}));
}

TEST_F(ServerApiTest, DamagedRequestsAreAnsweredAndSpoilNothing) {
    const std::string token = Login("ann");
    const Json social = SignIn("ann");
    const Json socialPlayer = Call("/login/social", social)["playerId"];
    Call("/player/data/write", {{"data", {{"save", "kept"}}}}, token);
    Call("/player/statistic", {{"statistic", "LB"}, {"value", 12}}, token);

    // Passphrases are slow to check on purpose, so the sign-in gets fewer.
    const std::tuple<std::string, Json, int> requests[] = {
        {"/login/custom", {{"customId", "bob"}}, 40},
        {"/login/social", social, 40},
        {"/social/login", {{"name", "cat"}, {"passphrase", "open sesame"}}, 8},
        {"/player/profile", Json::object(), 40},
        {"/player/name", {{"displayName", "Ann_FR"}}, 40},
        {"/player/statistic", {{"statistic", "LB"}, {"value", 7}}, 40},
        {"/leaderboard", {{"statistic", "LB"}, {"start", 0}, {"count", 10}}, 40},
        {"/player/data/read", Json::object(), 40},
        {"/player/data/write", {{"data", {{"other", "1_2_3"}}}}, 40},
    };
    unsigned seed = 0;
    for (const auto& [path, body, count] : requests) {
        for (const std::string& mutant : Mutations(body.dump(), count, ++seed)) {
            const ApiReply reply = Send(path, mutant, token);
            ASSERT_TRUE(reply.status == 200 || reply.status / 100 == 4) << path << ' ' << mutant;
            const Json answer = Json::parse(reply.body, nullptr, false);
            ASSERT_FALSE(answer.is_discarded()) << path << ' ' << mutant;
            ASSERT_TRUE(reply.status == 200 || answer.contains("error")) << path << ' ' << mutant;
        }
    }
    EXPECT_EQ(Call("/player/data/read", Json::object(), token)["data"]["save"], "kept");
    EXPECT_EQ(Call("/login/social", social)["playerId"], socialPlayer);
}

}  // namespace
}  // namespace vantry
