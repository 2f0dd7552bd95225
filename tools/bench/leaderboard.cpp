#include <unistd.h>

#include <algorithm>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include "bench.h"
#include "server/server_api.h"

namespace vantry::bench {
namespace {

constexpr int kSamples = 201;

/// Fills the tables in one transaction; through the interface, each player would cost several writes to disk.
void AddPlayers(const std::filesystem::path& file, int count) {
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(database);
    SQLite::Statement players(database, R"sql(
        WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?)
        INSERT INTO players SELECT hex(randomblob(8)), 0, hex(randomblob(32)), 'Player' || n || '_US' FROM numbers)sql");
    players.bind(1, count);
    players.exec();
    database.exec("INSERT INTO statistics (player, name, value) SELECT id, 'LB', abs(random() % 1000) FROM players");
    transaction.commit();
}

/// The median time in which the server answers a request for a hundred entries from `start`, transport left out.
double PageMilliseconds(int players, int start) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("vantry-bench-{}", getpid());
    std::filesystem::create_directory(folder);
    std::vector<double> times;
    {
        const ServerConfig config;
        PlayerStore store(folder / "server.db");
        AddPlayers(folder / "server.db", players);
        const auto now = std::chrono::system_clock::now();
        const ApiRequest request{"POST", "/leaderboard",
                                 store.IssueToken(PlayerStore::Token::Player, "reader", now, config.tokenLifetime),
                                 fmt::format(R"({{"statistic": "LB", "start": {}, "count": 100}})", start), now};
        ApiReply reply;
        while (times.size() < kSamples)
            times.push_back(Milliseconds([&] { reply = AnswerRequest(request, config, store); }));
        if (reply.body.find(fmt::format(R"("position":{})", start + 99)) == std::string::npos)
            throw std::runtime_error(reply.body);
    }
    std::filesystem::remove_all(folder);
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void Leaderboard() {
    constexpr int kFew = 1'000;
    constexpr int kMany = 100'000;
    const double few = PageMilliseconds(kFew, 0);
    const double many = PageMilliseconds(kMany, 0);
    Report("leaderboard_page_ms", many);
    Report("leaderboard_scaling", many / few);
    // A page far down the board, where the server cannot stop after the first rows.
    Report("leaderboard_deep_page_ms", PageMilliseconds(kMany, kMany / 2));
}

const Benchmark leaderboard("leaderboard", Leaderboard);

}  // namespace
}  // namespace vantry::bench
