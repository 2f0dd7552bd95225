/*
 * Tests the server over HTTP and its player store directly. Two tests launch the built program as
 * a child process, because they need a server that can be killed without clean-up, or two
 * processes on one store; the others work inside the test process. The child-process tests log in
 * with a customId, pass the returned token to later posts and check the JSON that comes back.
 * Databases on disk sit in a TempFolder that is declared before the servers using it, so it
 * outlives them.
 */
#include <csignal>
#include <cstdio>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "server/player_store.h"
#include "server/server.h"
#include "support/engine_test.h"
#include "support/postgres_database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace vantry {
namespace {

using Json = nlohmann::json;

/// The `vantry-server` program on a free loopback port. It ends as a crash would end it.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& database) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vantry-server";
        // The shell prints its own process id, then exec replaces it with the server, which keeps
        // that id. Without exec, SIGKILL would hit the shell and leave the server running. Port 0
        // makes the system pick a free port.
        const std::string command =
            fmt::format("echo $$; exec '{}' --db '{}' --listen 127.0.0.1:0", program.string(), database);
        output_ = popen(command.c_str(), "r");
        // Blocks until the server prints its start line, so a constructed object has a known port.
        // The blank in the format also matches the line break after the echoed id: with 4242
        // echoed and a start line ending in 35001, id_ is 4242 and port_ is 35001.
        if (std::fscanf(output_, "%d listening on http://127.0.0.1:%d", &id_, &port_) != 2) {
            throw std::runtime_error("the server did not start");
        }
    }
    ~ServerProcess() {
        // The kill comes first because pclose waits for the child to exit, which a running server
        // would not do. SIGKILL cannot be caught, so the server gets no chance to flush anything.
        kill(id_, SIGKILL);
        pclose(output_);
    }

    Json Post(const std::string& path, const Json& body, const std::string& token = "") const {
        httplib::Client client("127.0.0.1", port_);
        const auto reply = client.Post(path, {{"Authorization", "Bearer " + token}}, body.dump(), "application/json");
        return Json::parse(reply ? reply->body : "");
    }

private:
    std::FILE* output_ = nullptr;
    int id_ = 0;
    int port_ = 0;
};

// The token is fetched once and used across restarts, so the login has to outlive the kill too.
// The second round shows that a replaced value is kept as well as a first one.
TEST(ServerProcessTest, AnAcknowledgedBackupSurvivesAKill) {
    const TempFolder folder;
    std::optional<ServerProcess> server(folder.Path() / "server.db");
    const std::string token = server->Post("/login/custom", {{"customId", "ann"}})["token"];
    for (const char* save : {"first", "second"}) {
        const Json data{{"data_part1", save}, {"data_part2", save}};
        ASSERT_EQ(server->Post("/player/data/write", {{"data", data}}, token)["ok"], true);
        // Destroys the old ServerProcess, and so kills it, before starting the next on the same
        // file.
        server.emplace(folder.Path() / "server.db");
        EXPECT_EQ(server->Post("/player/data/read", Json::object(), token)["data"], data);
    }
}

TEST(ServerProcessTest, ServersThatShareAStoreShowOneLeaderboard) {
    const TempFolder folder;
    std::vector<std::string> stores{(folder.Path() / "server.db").string()};
    // Declared outside the if so that the database object lives until the loop below is done with
    // its address.
    std::optional<PostgresDatabase> postgres;
    if (PostgresDatabase::Available()) {
        stores.push_back(postgres.emplace().Address());
    } else if (std::getenv("CI")) {
        FAIL() << PostgresDatabase::Missing();
    }
    for (const std::string& store : stores) {
        const ServerProcess first(store);
        const ServerProcess second(store);
        // Both servers must resolve ann to one player, or the page below would hold more than two
        // entries.
        for (const auto* server : {&first, &second, &first}) {
            const std::string token = server->Post("/login/custom", {{"customId", "ann"}})["token"];
            ASSERT_EQ(server->Post("/player/statistic", {{"statistic", "VANTRY_LB"}, {"value", 7}}, token)["ok"], true);
        }
        const std::string token = second.Post("/login/custom", {{"customId", "bob"}})["token"];
        // Bob's token was issued by second but is used on first, so tokens must be valid across
        // servers. His 9 goes ahead of ann's 7, which leaves 7 in entry 1.
        first.Post("/player/statistic", {{"statistic", "VANTRY_LB"}, {"value", 9}}, token);
        const Json page = second.Post("/leaderboard", {{"statistic", "VANTRY_LB"}, {"start", 0}, {"count", 10}}, token);
        ASSERT_EQ(page["entries"].size(), 2u) << store;
        EXPECT_EQ(page["entries"][1]["value"], 7);
    }
}

TEST(ServerTest, ClientsThatNeverFinishHoldNothingBack) {
    std::optional<Server> server(std::in_place, ":memory:", ServerConfig{});
    const int port = std::stoi(server->Url().substr(server->Url().rfind(':') + 1));
    std::vector<int> stalled;
    for (int i = 0; i < 64; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
        ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Odd clients finish their headers and promise 99 body bytes but send one; even clients
        // stop inside the request line.
        const std::string start = i % 2 ? "POST /login/custom HTTP/1.1\r\nContent-Length: 99\r\n\r\n{" : "GET /js";
        ASSERT_GT(send(socket, start.data(), start.size(), 0), 0);
        stalled.push_back(socket);
    }
    httplib::Client client(server->Url());
    // Far longer than an answer takes, and far shorter than the stalled clients would hold a thread each.
    client.set_read_timeout(2);
    const auto reply = client.Get("/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    // The server goes while all 64 sockets are still open, so its shutdown must not wait for
    // clients to hang up. Closing them first would hide such a wait.
    server.reset();
    for (const int socket : stalled) close(socket);
}

TEST(ServerTest, OnlyANamedProxySaysWhoTheClientIs) {
    const auto newPlayerFrom = [](const Server& server, const std::string& forwardedFor, const std::string& id) {
        httplib::Client client(server.Url());
        // The first address is the same in every request. If the server counted by it, player c
        // below would be refused along with b.
        const auto reply = client.Post("/login/custom", {{"X-Forwarded-For", "192.0.2.9, " + forwardedFor}},
                                       Json{{"customId", id}}.dump(), "application/json");
        return reply ? reply->status : 0;
    };
    ServerConfig config;
    // With one new player allowed per minute, a 429 shows that two requests were counted under the
    // same client address.
    config.limits.playersPerMinute = 1;
    {
        const Server ignoring(":memory:", config);
        EXPECT_EQ(newPlayerFrom(ignoring, "198.51.100.1", "a"), 200);
        EXPECT_EQ(newPlayerFrom(ignoring, "198.51.100.2", "b"), 429);
    }
    // Loopback, where the requests really come from, is now a named proxy, so the last address in
    // the header counts: a and b share one, c has another.
    config.proxies = {"127.0.0.1"};
    const Server behindProxy(":memory:", config);
    EXPECT_EQ(newPlayerFrom(behindProxy, "198.51.100.1", "a"), 200);
    EXPECT_EQ(newPlayerFrom(behindProxy, "198.51.100.1", "b"), 429);
    EXPECT_EQ(newPlayerFrom(behindProxy, "198.51.100.2", "c"), 200);
}

// With 40 level files, both the built-in default and server.yaml must give 41, so both have to
// follow when a level is added.
TEST(ServerTest, TheLevelBoardGoesNoHigherThanTheLevelAfterTheLast) {
    int levels = 0;
    for (const auto& file : std::filesystem::directory_iterator(Assets::PathOf("levels"))) {
        if (file.path().filename().string().starts_with("Level")) ++levels;
    }
    ASSERT_GT(levels, 0);
    EXPECT_EQ(ServerConfig().statistics.at("VANTRY_LB").most, levels + 1);
    EXPECT_EQ(ServerConfig::Load(Assets::PathOf("server.yaml")).statistics.at("VANTRY_LB").most, levels + 1);
}

TEST(ServerTest, AFileOfTheFirstVersionKeepsItsPlayersInOrder) {
    const TempFolder folder;
    const auto file = folder.Path() / "server.db";
    {
        SQLite::Database old(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // The insertion order sets reached: b gets 1, a gets 2 and c gets 3.
        old.exec(R"sql(
            CREATE TABLE players (id TEXT PRIMARY KEY, login_kind INTEGER NOT NULL, login_hash TEXT NOT NULL,
                display_name TEXT NOT NULL DEFAULT '', UNIQUE (login_kind, login_hash)) WITHOUT ROWID;
            CREATE TABLE statistics (reached INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL,
                name TEXT NOT NULL, value INTEGER NOT NULL, UNIQUE (player, name));
            CREATE INDEX ranking ON statistics (name, value DESC, reached, player);
            CREATE TABLE accounts (id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE,
                passphrase_hash TEXT NOT NULL);
            INSERT INTO players VALUES ('a', 0, 'ha', 'Ann'), ('b', 0, 'hb', 'Bob'), ('c', 0, 'hc', 'Cat');
            INSERT INTO statistics (player, name, value) VALUES ('b', 'LB', 3), ('a', 'LB', 5), ('c', 'LB', 3);
            INSERT INTO accounts VALUES ('x', 'Émile', 'hash');
        )sql");
    }
    PlayerStore store(file.string());
    std::vector<std::string> names;
    for (const auto& ranking : store.Leaderboard("LB", 0, 10)) names.push_back(ranking.displayName);
    // Ann leads with 5. Bob and Cat tie on 3, and Bob's lower reached value puts him ahead. Ranks
    // count from 0, so Cat's is 2.
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Bob", "Cat"}));
    EXPECT_EQ(store.Rank("LB", "c"), 2);
    // SQLite's NOCASE folds ASCII letters only, so the old column's own rule would not match É
    // with é.
    ASSERT_TRUE(store.FindAccount("éMILE"));
    EXPECT_EQ(store.FindAccount("éMILE")->id, "x");
    // The old tables hold no time of last use, and that alone must not make their players count as
    // idle.
    EXPECT_EQ(store.RemoveIdlePlayers(std::chrono::system_clock::now() - std::chrono::hours(1), 10), 0);
}

TEST(ServerTest, RefusesBodiesThatItCannotBound) {
    const Server server(":memory:", {});
    httplib::Client client(server.Url());
    // Gives 0 unless the reply's JSON has an error field, so each check covers the explanation as
    // well as the status.
    const auto statusOf = [&](const httplib::Headers& headers, const std::string& body) {
        const auto reply = client.Post("/login/custom", headers, body, "application/json");
        return reply && Json::parse(reply->body).contains("error") ? reply->status : 0;
    };
    EXPECT_EQ(statusOf({}, std::string(300'000, ' ')), 413);
    EXPECT_EQ(statusOf({{"Transfer-Encoding", "chunked"}}, ""), 411);
    EXPECT_EQ(statusOf({{"Content-Encoding", "gzip"}}, ""), 415);
}

TEST(ServerTest, SaysWhatIsWrongWithItsSetUp) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    const TempFolder folder;
    // A repeated key is reported at the line of its second use, and keys nested under remote are
    // checked too.
    const std::pair<std::string, std::string> mistakes[] = {
        {"country: GB\nremot: {A: 1}\n", "typo.yaml:2: unknown setting"},
        {"country: GB\ntitleId: a\ncountry: FR\n", "typo.yaml:3: 'country' is given twice"},
        {"remote:\n  A: 1\n  A: 2\n", "typo.yaml:3: 'A' is given twice"},
    };
    for (const auto& [text, message] : mistakes) {
        folder.Write("typo.yaml", text);
        EXPECT_THAT([&] { ServerConfig::Load(folder.Path() / "typo.yaml"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
    EXPECT_THAT([&] { Server(folder.Path() / "typo.yaml", {}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("not a database")));

    // Has to stay alive while the second server tries to bind, since it is what occupies the port.
    const Server first(":memory:", {});
    const int port = std::stoi(first.Url().substr(first.Url().rfind(':') + 1));
    EXPECT_THAT([&] { Server(":memory:", {}, "127.0.0.1", port); },
                ThrowsMessage<std::runtime_error>(
                    HasSubstr(fmt::format("cannot listen on 127.0.0.1:{}: Address already in use", port))));
}

}  // namespace
}  // namespace vantry
