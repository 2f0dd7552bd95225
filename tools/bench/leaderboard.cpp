/*
 * Measures how leaderboard reads slow down as the board grows. For SQLite, and for PostgreSQL when
 * a cluster is named, it fills a temporary store with ten thousand and then a million players, and
 * takes the median time of a first, middle and last page and of one rank lookup. The worst ratio
 * between the two sizes is reported as the scaling. Filling writes straight to the tables; reading
 * goes through PlayerStore.
 */
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "bench.h"
#include "server/server_api.h"
#include "server/store_connection.h"

namespace vantry::bench {
namespace {

// An odd number, so that the median is one real sample, the 51st in order.
constexpr int kSamples = 101;
constexpr int kPage = 100;
// The fill statements below spell this name out themselves, so a change here must be made there
// too.
constexpr const char* kBoard = "VANTRY_LB";

// Players as a game has them: most near the first levels, a few at the last, so that some values hold a fifth of
// everyone and the counts within a value are put to work.
constexpr const char* kSqliteFill = R"sql(
    WITH RECURSIVE numbers (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?)
    INSERT INTO players (id, login_kind, login_hash, display_name, last_seen)
    SELECT printf('%016x', n), 0, printf('%064x', n), 'Player' || n || '_US', 0 FROM numbers)sql";
// The values are drawn once and kept: SQLite may otherwise draw a row's value again where it numbers the places, and
// give two players one place.
constexpr const char* kSqliteStatistics = R"sql(
    WITH drawn AS MATERIALIZED (
        SELECT id, 1 + CAST(481 * x * x * x * x AS INTEGER) AS value FROM (
            SELECT id, (abs(random()) % 1000000) / 1000000.0 AS x FROM players))
    INSERT INTO statistics (player, name, value, place)
    SELECT id, 'VANTRY_LB', value, row_number() OVER (PARTITION BY value ORDER BY id) FROM drawn)sql";
// Ids are the same 16 hexadecimal digits that the SQLite fill writes.
constexpr const char* kPostgresFill = R"sql(
    INSERT INTO players (id, login_kind, login_hash, display_name, last_seen)
    SELECT lpad(to_hex(n), 16, '0'), 0, md5(n::text), 'Player' || n || '_US', 0 FROM generate_series(1, ?) AS n)sql";
// The fourth power crowds players at the low values: a draw below about 0.21 gives 1, while 481
// needs one above about 0.999. Places count from 1 among players of equal value. PostgreSQL does
// not merge a subquery with a volatile output into the outer query, so each value is drawn once
// here as well.
constexpr const char* kPostgresStatistics = R"sql(
    INSERT INTO statistics (player, name, value, place)
    SELECT id, 'VANTRY_LB', value, row_number() OVER (PARTITION BY value ORDER BY id) FROM (
        SELECT id, 1 + floor(481 * power(random(), 4))::integer AS value FROM players) AS drawn)sql";

// Median times in milliseconds, for pages by where they start on the board and for one player's
// rank.
struct PageFigures {
    double first = 0;
    double middle = 0;
    double last = 0;
    double rank = 0;
};

// Runs the work kSamples times; the median keeps a cold first run or a stray pause from shifting
// the figure.
template <class Work>
double MedianMilliseconds(Work&& work) {
    std::vector<double> times;
    while (times.size() < kSamples) times.push_back(Milliseconds(work));
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// Needs at least kPage players, as the last page starts that far before the end.
PageFigures Measure(const std::string& location, std::int64_t players) {
    PlayerStore store(location);
    const auto page = [&](std::int64_t start) {
        return MedianMilliseconds([&] {
            if (store.Leaderboard(kBoard, start, kPage).empty()) throw std::runtime_error("an empty page");
        });
    };
    // Positions count from 0, so the player read at players / 2 must have exactly that rank.
    // Looked up once, outside the timing.
    const std::string middlePlayer = store.Leaderboard(kBoard, players / 2, 1).at(0).playerId;
    PageFigures figures{page(0), page(players / 2), page(players - kPage)};
    figures.rank = MedianMilliseconds([&] {
        if (store.Rank(kBoard, middlePlayer) != players / 2) throw std::runtime_error("a wrong rank");
    });
    return figures;
}

/// The first page as a client gets it, with the request checked and the reply written, transport left out.
double RequestedPageMilliseconds(const std::string& location) {
    PlayerStore store(location);
    const ServerConfig config;
    // One fixed time serves both the token and every request, so the token cannot expire however
    // long the samples take.
    const auto now = std::chrono::system_clock::now();
    const ApiRequest request{"POST", "/leaderboard",
                             store.IssueToken(PlayerStore::Token::Player, "reader", now, config.tokenLifetime),
                             R"({"statistic": "VANTRY_LB", "start": 0, "count": 100})", now};
    return MedianMilliseconds([&] {
        // Position 99 is the hundredth row, so finding it shows that the page came back full.
        if (AnswerRequest(request, config, store).body.find(R"("position":99)") == std::string::npos) {
            throw std::runtime_error("the page is short");
        }
    });
}

/// A store that lives as long as the object: a file in a temporary folder, or a database on the cluster named by
/// VANTRY_TEST_POSTGRES (scripts/with-postgres starts one).
class TemporaryStore {
public:
    // With `postgres` set, the environment variable must exist, since a string cannot be made from
    // a null pointer; Leaderboard checks it first. The process id in the name keeps simultaneous
    // runs apart.
    TemporaryStore(bool postgres, std::int64_t players) : postgres_(postgres) {
        const std::string name = fmt::format("vantry_bench_{}_{}", getpid(), players);
        if (postgres) {
            cluster_ = std::getenv("VANTRY_TEST_POSTGRES");
            OpenPostgres(cluster_)->RunScript("CREATE DATABASE " + name);
            // The search starts after the scheme's slashes, so it finds the one before the
            // database name. With host/old?opt=1 after the scheme, the result keeps host and
            // ?opt=1 and puts the new name in place of old.
            const std::size_t path = cluster_.find('/', cluster_.find("://") + 3);
            const std::size_t options = cluster_.find('?');
            location_ =
                cluster_.substr(0, path) + "/" + name + (options == std::string::npos ? "" : cluster_.substr(options));
        } else {
            folder_ = std::filesystem::temp_directory_path() / name;
            std::filesystem::create_directory(folder_);
            location_ = (folder_ / "server.db").string();
        }
        name_ = name;
    }
    ~TemporaryStore() {
        if (postgres_) {
            // FORCE ends sessions still connected to the database, which would otherwise make the
            // drop fail.
            OpenPostgres(cluster_)->RunScript(fmt::format("DROP DATABASE IF EXISTS {} WITH (FORCE)", name_));
        } else {
            std::filesystem::remove_all(folder_);
        }
    }
    const std::string& Location() const { return location_; }

private:
    bool postgres_;
    std::string cluster_;
    std::string name_;
    std::filesystem::path folder_;
    std::string location_;
};

void Leaderboard() {
    std::vector<bool> kinds{false};
    if (std::getenv("VANTRY_TEST_POSTGRES")) {
        kinds.push_back(true);
    } else {
        fmt::print(stderr, "leaderboard: no PostgreSQL cluster; run under scripts/with-postgres to measure it too\n");
    }
    double scaling = 0;
    for (const bool postgres : kinds) {
        const char* kind = postgres ? "postgresql" : "sqlite";
        // Empty during the smaller size and set for the larger, and new for each kind, so that one
        // database is never compared with the other.
        std::optional<PageFigures> few;
        for (const std::int64_t players : {10'000, 1'000'000}) {
            // Removed at the end of each pass, so only one store exists at a time.
            const TemporaryStore store(postgres, players);
            const double fill = Milliseconds([&] { FillLeaderboard(store.Location(), postgres, players); });
            Report(fmt::format("leaderboard_{}_{}_fill_s", kind, players), fill / 1000);
            const PageFigures figures = Measure(store.Location(), players);
            const std::pair<const char*, double> named[] = {
                {"first", figures.first}, {"middle", figures.middle}, {"last", figures.last}, {"rank", figures.rank}};
            for (const auto& [what, value] : named) {
                Report(fmt::format("leaderboard_{}_{}_{}_ms", kind, players, what), value);
            }
            if (few) {
                for (const auto& [big, small] : {std::pair(figures.first, few->first),
                                                 {figures.middle, few->middle},
                                                 {figures.last, few->last},
                                                 {figures.rank, few->rank}}) {
                    // A read that takes 0.2 ms at ten thousand players and 0.5 ms at a million
                    // gives 2.5.
                    scaling = std::max(scaling, big / small);
                }
            }
            few = figures;
            if (!postgres && players == 1'000'000) {
                Report("leaderboard_page_ms", RequestedPageMilliseconds(store.Location()));
                Report("leaderboard_deep_page_ms", figures.middle);
            }
        }
    }
    // The worst of the ratios between a figure at a million players and the same at ten thousand.
    Report("leaderboard_scaling", scaling);
}

const Benchmark leaderboard("leaderboard", Leaderboard);

}  // namespace

// Through the interface, each player would cost several writes.
void FillLeaderboard(const std::string& location, bool postgres, std::int64_t players) {
    // Opened before anything is written: nothing here creates the tables that the statements below
    // insert into.
    PlayerStore store(location, 1);
    const auto connection = postgres ? OpenPostgres(location) : OpenSqlite(location);
    // Players go in first, because the second statement draws a value for each row it finds there.
    connection->Write([&] {
        connection->Run(postgres ? kPostgresFill : kSqliteFill, {players});
        connection->Run(postgres ? kPostgresStatistics : kSqliteStatistics);
    });
    // The rows went in around the store, so it has to bring its own board counts up to date.
    store.RecountLeaderboards();
    // Comes last, so that the query planner sees the filled tables and does not plan for empty
    // ones.
    connection->RunScript("ANALYZE");
}
}  // namespace vantry::bench
