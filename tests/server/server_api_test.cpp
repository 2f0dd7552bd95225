/*
 * Sends requests straight to AnswerRequest, with no network in between, and runs each test on
 * SQLite and on PostgreSQL. Send builds the request from the fixture's clock, configuration, store
 * and optional limits; StatusOf serves expected refusals, and Call expects success and returns the
 * parsed answer. Time moves only when a test adds to now, so expiry and rate limits are exact.
 * Some tests go past the interface and ask the store directly, to compare it with a model or to
 * remove idle players.
 */
#include "server/server_api.h"

#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/engine_test.h"
#include "support/mutations.h"
#include "support/postgres_database.h"

namespace vantry {
namespace {

using Json = nlohmann::json;

enum class Store { Sqlite, Postgres };

/// A test of the interface on each kind of store.
class ServerApiTest : public testing::TestWithParam<Store> {
protected:
    // Opens the store named by the test parameter. Where PostgreSQL is absent the test is skipped,
    // but on a machine with CI set it fails, so that the gap cannot pass unnoticed there.
    void SetUp() override {
        config.statistics = {{"LB", {-1000, 1000}}, {"OTHER", {0, 100}}};
        if (GetParam() == Store::Sqlite) {
            store.emplace(folder.Path() / "server.db");
        } else if (PostgresDatabase::Available()) {
            // The database has to exist before the store can be given its address.
            store.emplace(postgres.emplace().Address());
        } else if (std::getenv("CI")) {
            FAIL() << PostgresDatabase::Missing();
        } else {
            GTEST_SKIP() << PostgresDatabase::Missing();
        }
    }

    ApiReply Send(const std::string& path, const std::string& body, const std::string& token,
                  const std::string& client = "192.0.2.1") {
        // Limits apply only in tests that fill the optional; for the others a null pointer goes
        // in, so many requests from one address are not held back.
        return AnswerRequest({"POST", path, token, body, now, client}, config, *store, limits ? &*limits : nullptr);
    }
    int StatusOf(const std::string& path, const Json& body, const std::string& token = "") {
        return Send(path, body.dump(), token).status;
    }
    Json Call(const std::string& path, const Json& body, const std::string& token = "") {
        const ApiReply reply = Send(path, body.dump(), token);
        EXPECT_EQ(reply.status, 200) << path << ": " << reply.body;
        return Json::parse(reply.body);
    }
    // The first login with an id creates the player and later ones find it again, so tests also
    // call this for a fresh token.
    std::string Login(const std::string& customId) { return Call("/login/custom", {{"customId", customId}})["token"]; }
    // Creates the account when the name is new, and otherwise signs in with the same passphrase.
    Json SignIn(const std::string& name) {
        return Call("/social/login", {{"name", name}, {"passphrase", "open sesame"}});
    }

    // Checks on the way that positions run on without gaps from the requested start, then returns
    // just the names.
    std::vector<std::string> Ranked(const std::string& token, int start, int count) {
        std::vector<std::string> names;
        const Json page = Call("/leaderboard", {{"statistic", "LB"}, {"start", start}, {"count", count}}, token);
        for (const Json& entry : page["entries"]) {
            EXPECT_EQ(entry["position"], start++);
            names.push_back(entry["displayName"]);
        }
        return names;
    }

    /// Everything the store holds, as it lies on disk or in the database.
    std::string StoredBytes() const {
        if (postgres) return postgres->Everything();
        std::ostringstream bytes;
        for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
            bytes << std::ifstream(file.path()).rdbuf();
        return bytes.str();
    }

    // Members are destroyed in reverse order, so the store closes before the database and the
    // folder it uses are removed.
    TempFolder folder;
    std::optional<PostgresDatabase> postgres;
    ServerConfig config;
    std::optional<PlayerStore> store;
    std::optional<RequestLimits> limits;
    // The clock of every request. It stands still unless a test moves it.
    PlayerStore::Time now = std::chrono::sys_days(std::chrono::year(2022) / 3 / 1);
};

INSTANTIATE_TEST_SUITE_P(Stores, ServerApiTest, testing::Values(Store::Sqlite, Store::Postgres),
                         [](const auto& info) { return info.param == Store::Sqlite ? "Sqlite" : "Postgres"; });

TEST_P(ServerApiTest, PlayerPathsNeedAnUnexpiredPlayerToken) {
    const std::string token = Login("ann");
    const std::string socialToken = SignIn("ann")["accessToken"];
    for (const char* path : {"/player/profile", "/player/name", "/player/statistic", "/player/data/write",
                             "/player/data/read", "/leaderboard"}) {
        // Tries no token, an invented one, and a real one issued for the social account. The last
        // shows that the two kinds of token are not interchangeable; the check after the loops
        // tries the reverse.
        for (const std::string& wrong : {std::string(), std::string("guess"), socialToken}) {
            EXPECT_EQ(StatusOf(path, Json::object(), wrong), 401) << path;
        }
    }
    EXPECT_EQ(StatusOf("/login/social", {{"accessToken", token}}), 401);

    // Pins the exact limit: one second before the lifetime ends the token works, and at the full
    // lifetime it is refused.
    now += config.tokenLifetime - std::chrono::seconds(1);
    EXPECT_EQ(StatusOf("/player/profile", Json::object(), token), 200);
    now += std::chrono::seconds(1);
    EXPECT_EQ(StatusOf("/player/profile", Json::object(), token), 401);
    EXPECT_EQ(StatusOf("/login/social", {{"accessToken", socialToken}}), 401);
}

TEST_P(ServerApiTest, AnotherPlayersDataCannotBeReadOrWritten) {
    const std::string ann = Login("ann");
    const std::string mallory = Login("mallory");
    const Json annId = Call("/player/profile", Json::object(), ann)["playerId"];
    Call("/player/data/write", {{"data", {{"save", "secret"}}}}, ann);

    // Knowing the other player's id must not help: naming it is answered with 403 for reading as
    // well as writing.
    EXPECT_EQ(StatusOf("/player/data/read", {{"playerId", annId}}, mallory), 403);
    EXPECT_EQ(StatusOf("/player/data/write", {{"playerId", annId}, {"data", {{"save", "gone"}}}}, mallory), 403);
    EXPECT_EQ(StatusOf("/player/name", {{"playerId", annId}, {"displayName", "Loser"}}, mallory), 403);
    EXPECT_EQ(Call("/player/data/read", Json::object(), mallory)["data"], Json::object());
    // Naming one's own id is allowed, and the value is unchanged, so the refused write left no
    // trace.
    EXPECT_EQ(Call("/player/data/read", {{"playerId", annId}}, Login("ann"))["data"]["save"], "secret");
}

TEST_P(ServerApiTest, AnAccountNeedsItsPassphraseAndLeadsToItsOwnPlayer) {
    // The names differ only in case, so both sign-ins reach one account but hold separate
    // sessions.
    const Json first = SignIn("Ann");
    const Json second = SignIn("ann");
    const Json player = Call("/login/social", first)["playerId"];
    EXPECT_EQ(Call("/login/social", second)["playerId"], player);
    // The account's user id, sent as a custom id, must not open the account's player.
    EXPECT_NE(Call("/login/custom", {{"customId", first["userId"]}})["playerId"], player);
    EXPECT_EQ(StatusOf("/social/login", {{"name", "Ann"}, {"passphrase", "open barley"}}), 401);

    Call("/social/logout", first);
    // Logging out ends the first session only; the second still works.
    EXPECT_EQ(StatusOf("/login/social", first), 401);
    EXPECT_EQ(StatusOf("/login/social", second), 200);
}

TEST_P(ServerApiTest, NoSecretIsStoredInTheClear) {
    const std::string token = Login("device-login-id");
    const std::string socialToken = SignIn("a-public-name")["accessToken"];
    const std::string bytes = StoredBytes();

    // Proves that StoredBytes sees the stored content. Without it, the searches for secrets below
    // could pass on an empty string of bytes.
    ASSERT_NE(bytes.find("a-public-name"), std::string::npos);
    // The prefix of an encoded Argon2id hash, which is what may be stored in place of the
    // passphrase.
    EXPECT_NE(bytes.find("$argon2id$"), std::string::npos);
    for (const std::string& secret : {token, socialToken, std::string("device-login-id"), std::string("open sesame")}) {
        EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;
    }
}

TEST_P(ServerApiTest, LeaderboardRanksByValueThenByWhoGotThereFirst) {
    // SQL in a name has to be kept as plain text and come back unchanged in the ranking.
    const std::string hostile = "'); DROP TABLE players;--";
    // A name that needs escaping in the answer.
    const std::string dee = "D\u00e9e \"the \\ one\"";
    // The latest value counts, not the best: the hostile name falls from 9 to 1 and ends last. The
    // other three finish on 5, ranked by when they got there: bob, dee, then ann, who began with
    // 3. Bob's second 5 changes nothing, so he keeps the first place.
    const std::pair<std::string, int> scores[] = {{"ann", 3}, {"bob", 5}, {hostile, 9}, {dee, 5},
                                                  {"ann", 5}, {"bob", 5}, {hostile, 1}};
    for (const auto& [name, value] : scores) {
        const std::string token = Login(name);
        Call("/player/name", {{"displayName", name}}, token);
        Call("/player/statistic", {{"statistic", "LB"}, {"value", value}}, token);
    }
    const std::string watcher = Login("watcher");
    // A value in another statistic must not put the watcher on this board.
    Call("/player/statistic", {{"statistic", "OTHER"}, {"value", 99}}, watcher);

    EXPECT_EQ(Ranked(watcher, 0, 100), (std::vector<std::string>{"bob", dee, "ann", hostile}));
    EXPECT_EQ(Ranked(watcher, 1, 2), (std::vector<std::string>{dee, "ann"}));
    EXPECT_TRUE(Ranked(watcher, 30, 100).empty());
}

TEST_P(ServerApiTest, BadRequestsGetAMessageAndChangeNothing) {
    const std::string token = Login("ann");
    // Set after the login above, whose request names no title.
    config.titleId = "VNTRY";
    Json tooManyKeys;
    // As many new keys as a player may have. Together with the stored "save" they make one too
    // many.
    for (int i = 0; i < PlayerStore::kMaxEntriesPerPlayer; ++i) tooManyKeys[std::to_string(i)] = "x";
    Call("/player/data/write", {{"data", {{"save", "kept"}}}}, token);

    // Covers unknown paths, broken or deeply nested JSON, wrong types, values outside the
    // configured range, invalid UTF-8 and invisible or control characters. The write of "lost"
    // beside a number tests that a request is taken whole or not at all: its first entry is fine
    // by itself, yet must not be stored.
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
        {"/player/statistic", R"({"statistic": "LB", "value": 1001})"},
        {"/player/statistic", R"({"statistic": "NEW", "value": 1})"},
        {"/leaderboard", R"({"statistic": "LB", "start": -1, "count": 10})"},
        {"/leaderboard", R"({"statistic": "LB", "start": 9901, "count": 100})"},
        {"/player/name", "{\"displayName\": \"a\u009bb\"}"},
        {"/player/name", "{\"displayName\": \"Ann\u202e\"}"},
        {"/player/name", "{\"displayName\": \"A\u200bnn\"}"},
        {"/player/name", "{\"displayName\": \"\ufeffAnn\"}"},
        {"/player/name", "{\"displayName\": \"Ann\u2028\"}"},
        {"/social/login", "{\"name\": \"a\u200dnn\", \"passphrase\": \"open sesame\"}"},
        {"/leaderboard", R"({"statistic": "LB", "start": 0, "count": 101})"},
        {"/player/data/write", R"({"data": {"save": "lost", "z": 1}})"},
        {"/player/data/write", Json{{"data", {{"save", std::string(40000, 'a')}}}}.dump()},
        {"/player/data/write", Json{{"data", tooManyKeys}}.dump()},
    };
    for (const auto& [path, body] : requests) {
        const ApiReply reply = Send(path, body, token);
        // Integer division keeps the first digit, so any 4xx status will do.
        EXPECT_EQ(reply.status / 100, 4) << path << ' ' << body.substr(0, 80);
        EXPECT_TRUE(Json::parse(reply.body).contains("error"));
    }
    EXPECT_EQ(Call("/player/data/read", Json::object(), token)["data"], (Json{{"save", "kept"}}));
}

TEST_P(ServerApiTest, DamagedRequestsAreAnsweredAndSpoilNothing) {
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
    // Each request gets a seed of its own, and the same one on each run, so a failure can be
    // repeated.
    unsigned seed = 0;
    for (const auto& [path, body, count] : requests) {
        for (const std::string& mutant : Mutations(body.dump(), count, ++seed)) {
            const ApiReply reply = Send(path, mutant, token);
            // A damaged request may still happen to be valid, so 200 is accepted too; a server
            // error is not.
            ASSERT_TRUE(reply.status == 200 || reply.status / 100 == 4) << path << ' ' << mutant;
            // With exceptions turned off, nlohmann's parser returns a discarded value for invalid
            // JSON, which the next line can report together with the mutant.
            const Json answer = Json::parse(reply.body, nullptr, false);
            ASSERT_FALSE(answer.is_discarded()) << path << ' ' << mutant;
            ASSERT_TRUE(reply.status == 200 || answer.contains("error")) << path << ' ' << mutant;
        }
    }
    // The damaged writes carry another key, so "save" must have survived them.
    EXPECT_EQ(Call("/player/data/read", Json::object(), token)["data"]["save"], "kept");
    EXPECT_EQ(Call("/login/social", social)["playerId"], socialPlayer);
}

// Compares the store's pages and ranks with a simple model: remember each player's value and when
// it was reached, then sort them all.
TEST_P(ServerApiTest, PagesAndRanksAgreeWithTheWholeOrder) {
    // Enough players on one value to fill more than one block of places, with changes that empty some of them, and
    // pages on both sides of where reading from the top gives way to the counts.
    constexpr int kPlayers = PlayerStore::kShallowPositions + 200;
    std::vector<std::string> ids;
    std::map<std::string, std::pair<int, int>> standing;  // player: value, order reached
    int reached = 0;
    // A fixed seed gives the same scores on every run.
    std::mt19937 random(7);
    for (int i = 0; i < kPlayers; ++i) {
        ids.push_back(store->FindOrCreatePlayer(PlayerStore::Login::CustomId, std::to_string(i), now));
    }
    for (int round = 0; round < 2; ++round) {
        for (const std::string& id : ids) {
            // In the second round only about a third of the players get a new draw, which may
            // equal their old value.
            if (round == 1 && random() % 3 != 0) continue;
            const int value = static_cast<int>(random() % 2) + 1;
            ASSERT_TRUE(store->SetStatistic(id, "LB", value));
            // The model moves a player only when the value changes. Setting the same value again
            // keeps the earlier place, as for bob in the leaderboard test.
            if (!standing.contains(id) || standing[id].first != value) standing[id] = {value, ++reached};
        }
    }
    std::vector<std::string> order(ids);
    std::ranges::sort(order, [&](const std::string& a, const std::string& b) {
        // Negating the value puts higher ones first; among equals the smaller order number, the
        // earlier arrival, wins.
        return std::pair(-standing[a].first, standing[a].second) < std::pair(-standing[b].first, standing[b].second);
    });
    constexpr int kShallow = PlayerStore::kShallowPositions;
    for (const int start : {0, 1, 255, 256, 257, 299, 300, 511, 550, 599, 600, kShallow - 50, kShallow - 1, kShallow,
                            kShallow + 1, kShallow + 99, kPlayers - 1, kPlayers}) {
        std::vector<std::string> page;
        for (const auto& ranking : store->Leaderboard("LB", start, 100)) page.push_back(ranking.playerId);
        // Held to the end of the list, so a start of kPlayers expects an empty page and kPlayers -
        // 1 a single entry.
        const auto from = order.begin() + std::min<std::ptrdiff_t>(start, std::ssize(order));
        EXPECT_EQ(page, std::vector<std::string>(from, from + std::min<std::ptrdiff_t>(100, order.end() - from)))
            << start;
    }
    for (int position = 0; position < std::ssize(order); ++position) {
        // Ranks count from 0, like the positions on a page.
        ASSERT_EQ(store->Rank("LB", order[position]), position);
    }
    // A player without a value in a statistic has no rank there, which is different from being
    // last.
    EXPECT_EQ(store->Rank("OTHER", order[0]), std::nullopt);
}

TEST_P(ServerApiTest, AccountNamesMatchWhateverTheirCaseAndAccents) {
    const Json emile = SignIn("\u00c9MILE");
    // The accented letter is written once as a single code point and twice as a plain letter
    // followed by U+0301. Both forms, in either case, must lead to the same account.
    for (const char* same : {"\u00e9mile", "e\u0301mile", "E\u0301mIle"}) {
        EXPECT_EQ(SignIn(same)["userId"], emile["userId"]) << same;
    }
    // The accent itself still counts: the name without it is another account.
    EXPECT_NE(SignIn("emile")["userId"], emile["userId"]);
    EXPECT_EQ(SignIn("\u03a3\u039f\u03a6\u038a\u0391")["userId"], SignIn("\u03c3\u03bf\u03c6\u03af\u03b1")["userId"]);
}

TEST_P(ServerApiTest, SignInsAreLimitedWithoutLockingTheOwnerOut) {
    // The limits start counting here, so the owner's own sign-in is included.
    limits.emplace(config.limits);
    const Json owner = SignIn("ann");
    const auto attempt = [&](const std::string& client, const std::string& name, const char* passphrase) {
        return Send("/social/login", Json{{"name", name}, {"passphrase", passphrase}}.dump(), "", client);
    };
    // The failures use "ANN" and the refusal below "ann", so the count has to follow the account
    // name regardless of case.
    for (int i = 0; i < config.limits.failuresPerName; ++i)
        EXPECT_EQ(attempt("203.0.113.9", "ANN", "wrong one").status, 401);
    // Even the right passphrase is refused from this address now, with a wait time in the answer.
    const ApiReply refused = attempt("203.0.113.9", "ann", "open sesame");
    EXPECT_EQ(refused.status, 429);
    EXPECT_GT(refused.retryAfter, 0);

    // One failure from each of many addresses holds back those addresses, never a client that has not failed.
    for (int i = 0; i < 4 * config.limits.failuresPerName; ++i) {
        EXPECT_EQ(attempt(fmt::format("198.51.100.{}", i), "ann", "wrong one").status, 401);
    }
    EXPECT_EQ(attempt("198.51.100.0", "ann", "open sesame").status, 429);
    // An address without failures gets in at once, although the name has collected many from
    // elsewhere.
    EXPECT_EQ(Json::parse(attempt("192.0.2.200", "ann", "open sesame").body)["userId"], owner["userId"]);

    // Any one address may only try so often, whatever the names.
    int answered = 0;
    // Twice the allowance is tried while the clock stands still, so exactly one minute's worth may
    // be answered.
    for (int i = 0; i < 2 * config.limits.signInsPerMinute; ++i) {
        if (attempt("203.0.113.50", fmt::format("name {}", i), "open sesame").status != 429) ++answered;
    }
    EXPECT_EQ(answered, config.limits.signInsPerMinute);

    // After the pause the first address may sign in again with the right passphrase.
    now += std::chrono::minutes(15);
    EXPECT_EQ(attempt("203.0.113.9", "ann", "open sesame").status, 200);
}

TEST_P(ServerApiTest, OneAddressCreatesOnlySoManyPlayers) {
    // Must be changed before the limits are built from it.
    config.limits.playersPerMinute = 3;
    limits.emplace(config.limits);
    for (int i = 0; i < 3; ++i) Login(fmt::format("new {}", i));
    const ApiReply refused = Send("/login/custom", R"({"customId": "one more"})", "");
    EXPECT_EQ(refused.status, 429);
    // Three players a minute means one every 60 / 3 = 20 seconds, so that is the wait.
    EXPECT_EQ(refused.retryAfter, 20);
    // Logging in to an existing player creates nothing and is still allowed. A different address
    // has an allowance of its own.
    Login("new 0");
    EXPECT_EQ(Send("/login/custom", R"({"customId": "one more"})", "", "192.0.2.2").status, 200);
    now += std::chrono::seconds(20);
    Login("yet another");
}

TEST_P(ServerApiTest, PlayersWhoLeftNothingAreRemovedInTime) {
    // Returns the player's id, and creates the player if there is none, so a changed id later
    // shows that the old one was removed.
    const auto idOf = [&](const std::string& customId) {
        return Call("/login/custom", {{"customId", customId}})["playerId"];
    };
    const Json idle = idOf("idle");
    // These three are as old as the idle player, but each leaves something behind: a name, a value
    // or data.
    Call("/player/name", {{"displayName", "Named"}}, Login("named"));
    Call("/player/statistic", {{"statistic", "OTHER"}, {"value", 1}}, Login("scored"));
    Call("/player/data/write", {{"data", {{"save", "1"}}}}, Login("saved"));
    const Json named = idOf("named");

    now += config.idlePlayerLifetime;
    // The cut-off now equals the moment these players were last seen. Only strictly older ones are
    // removed, so none goes yet.
    EXPECT_EQ(store->RemoveIdlePlayers(now - config.idlePlayerLifetime, 10), 0);
    Login("returning");
    now += std::chrono::seconds(1);
    // One second later the idle player is past the cut-off. The three with something stored are
    // kept, and the returning one was seen just a second ago, which leaves a count of 1.
    EXPECT_EQ(store->RemoveIdlePlayers(now - config.idlePlayerLifetime, 10), 1);
    EXPECT_NE(idOf("idle"), idle);
    EXPECT_EQ(idOf("named"), named);
}

}  // namespace
}  // namespace vantry
