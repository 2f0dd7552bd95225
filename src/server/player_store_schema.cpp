/*
 * Creates the tables on first use, brings older SQLite files up to the current columns, and
 * rebuilds the leaderboard counts. PrepareSchema does its work in one Write: PostgreSQL gets a
 * lock and a complete set of tables, while SQLite gets its earliest tables and then UpgradeSqlite,
 * for new files as well as old ones. RecountRanks starts no Write of its own and relies on its
 * caller for that.
 */
#include "server/player_store_schema.h"

#include "server/names.h"
#include "server/store_connection.h"

namespace vantry {
namespace {

// The tables as the first version of the server wrote them; PrepareSchema adds what came later.
constexpr const char* kSqliteTables = R"sql(
    CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY,
        login_kind INTEGER NOT NULL,
        login_hash TEXT NOT NULL,
        display_name TEXT NOT NULL DEFAULT '',
        UNIQUE (login_kind, login_hash)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS statistics (
        reached INTEGER PRIMARY KEY AUTOINCREMENT,
        player TEXT NOT NULL,
        name TEXT NOT NULL,
        value INTEGER NOT NULL,
        UNIQUE (player, name));
    CREATE TABLE IF NOT EXISTS player_data (
        player TEXT NOT NULL,
        key TEXT NOT NULL,
        value TEXT NOT NULL,
        PRIMARY KEY (player, key));
    CREATE TABLE IF NOT EXISTS accounts (
        id TEXT PRIMARY KEY,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        passphrase_hash TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS tokens (
        hash TEXT PRIMARY KEY,
        kind INTEGER NOT NULL,
        owner TEXT NOT NULL,
        expires INTEGER NOT NULL) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS token_expiry ON tokens (expires);
    CREATE TABLE IF NOT EXISTS value_counts (
        name TEXT NOT NULL,
        value INTEGER NOT NULL,
        count INTEGER NOT NULL,
        inserted INTEGER NOT NULL,
        PRIMARY KEY (name, value)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS place_counts (
        name TEXT NOT NULL,
        value INTEGER NOT NULL,
        level INTEGER NOT NULL,
        block INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (name, value, level, block)) WITHOUT ROWID;
)sql";

// These tables already have last_seen, place and folded, so no upgrade step follows for
// PostgreSQL. CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so a column added here
// reaches only new databases unless a step of its own adds it to the others.
constexpr const char* kPostgresTables = R"sql(
    CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY,
        login_kind INTEGER NOT NULL,
        login_hash TEXT NOT NULL,
        display_name TEXT NOT NULL DEFAULT '',
        last_seen BIGINT NOT NULL,
        UNIQUE (login_kind, login_hash));
    CREATE INDEX IF NOT EXISTS idle ON players (last_seen);
    CREATE TABLE IF NOT EXISTS statistics (
        player TEXT NOT NULL,
        name TEXT NOT NULL,
        value INTEGER NOT NULL,
        place BIGINT NOT NULL,
        PRIMARY KEY (player, name));
    CREATE INDEX IF NOT EXISTS standing ON statistics (name, value DESC, place);
    CREATE TABLE IF NOT EXISTS player_data (
        player TEXT NOT NULL,
        key TEXT NOT NULL,
        value TEXT NOT NULL,
        PRIMARY KEY (player, key));
    CREATE TABLE IF NOT EXISTS accounts (
        id TEXT PRIMARY KEY,
        name TEXT NOT NULL,
        folded TEXT NOT NULL UNIQUE,
        passphrase_hash TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS tokens (
        hash TEXT PRIMARY KEY,
        kind INTEGER NOT NULL,
        owner TEXT NOT NULL,
        expires BIGINT NOT NULL);
    CREATE INDEX IF NOT EXISTS token_expiry ON tokens (expires);
    CREATE TABLE IF NOT EXISTS value_counts (
        name TEXT NOT NULL,
        value INTEGER NOT NULL,
        count BIGINT NOT NULL,
        inserted BIGINT NOT NULL,
        PRIMARY KEY (name, value));
    CREATE TABLE IF NOT EXISTS place_counts (
        name TEXT NOT NULL,
        value INTEGER NOT NULL,
        level INTEGER NOT NULL,
        block BIGINT NOT NULL,
        count BIGINT NOT NULL,
        PRIMARY KEY (name, value, level, block));
)sql";

// Any number, the same for every server, so that they create the tables one at a time.
constexpr std::int64_t kSchemaLock = 0x56414e545259;

bool HasColumn(StoreConnection& connection, const char* table, const char* column) {
    return connection.Run("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ?", {table, column}).Number() > 0;
}

// Each step is guarded by the column it adds, so a new file passes through all three once and
// later openings skip them. The indexes are created without IF NOT EXISTS, which holds only while
// column and index are made in the same Write.
void UpgradeSqlite(StoreConnection& connection, std::int64_t now) {
    if (!HasColumn(connection, "players", "last_seen")) {
        // Players from before have the whole idle time from now on.
        connection.RunScript("ALTER TABLE players ADD COLUMN last_seen INTEGER NOT NULL DEFAULT 0");
        // SQLite wants a default to add a NOT NULL column, but 0 would date each player to 1970
        // and make them idle at once, so the real time is filled in straight away.
        connection.Run("UPDATE players SET last_seen = ?", {now});
        connection.RunScript("CREATE INDEX idle ON players (last_seen)");
    }
    if (!HasColumn(connection, "statistics", "place")) {
        // `reached` rises with each insert, so numbering by it within one name and value restores
        // the order of arrival. Rows with reached 4, 9 and 12 at the same value get places 1, 2
        // and 3, starting from 1 as SetStatistic does.
        connection.RunScript(R"sql(
            ALTER TABLE statistics ADD COLUMN place INTEGER NOT NULL DEFAULT 0;
            UPDATE statistics SET place = numbered.place FROM (
                SELECT reached, row_number() OVER (PARTITION BY name, value ORDER BY reached) AS place
                FROM statistics) AS numbered
            WHERE statistics.reached = numbered.reached;
            DROP INDEX IF EXISTS ranking;
            CREATE INDEX standing ON statistics (name, value DESC, place);
        )sql");
        // Must come after the numbering, because the counts are grouped by `place`.
        RecountRanks(connection);
    }
    if (!HasColumn(connection, "accounts", "folded")) {
        // SQLite cannot add a column that is UNIQUE, or NOT NULL without a default. The column
        // therefore starts out empty, is filled row by row with Names::Folded, which SQL cannot
        // call, and gets its unique index last.
        connection.RunScript("ALTER TABLE accounts ADD COLUMN folded TEXT");
        // Names that only the wider folding makes equal keep working for the oldest account of them.
        for (const auto& row : connection.Run("SELECT id, name FROM accounts ORDER BY rowid").rows) {
            std::string folded = Names::Folded(row.at(1));
            // NOCASE ignores case only for ASCII, so "Émile" and "émile" may both exist. The lower
            // rowid comes first and takes the plain folded form; the later account gets its id
            // appended, which keeps the values distinct for the unique index.
            if (!connection.Run("SELECT id FROM accounts WHERE folded = ?", {folded}).empty()) {
                folded += "\x01" + row.at(0);
            }
            connection.Run("UPDATE accounts SET folded = ? WHERE id = ?", {folded, row.at(0)});
        }
        connection.RunScript("CREATE UNIQUE INDEX account_names ON accounts (folded)");
    }
}

}  // namespace

void PrepareSchema(StoreConnection& connection, bool postgres, std::chrono::system_clock::time_point now) {
    connection.Write([&] {
        if (postgres) {
            // Held until the transaction ends, so it has to be taken inside the Write and before
            // the tables. A second server that starts at the same moment waits here and then finds
            // the tables in place; without the lock, simultaneous CREATE TABLE IF NOT EXISTS
            // statements can fail.
            connection.Run("SELECT pg_advisory_xact_lock(?)", {kSchemaLock});
            connection.RunScript(kPostgresTables);
        } else {
            connection.RunScript(kSqliteTables);
            UpgradeSqlite(connection, std::chrono::system_clock::to_time_t(now));
        }
    });
}

// The divisors 256, 65536 and 16777216 must match BlockOf, which shifts by 8 bits for each level:
// place 70000 gives 273, 1 and 0 either way. `inserted` restarts at the highest place still
// present, so the next arrival stands behind the existing rows. Values that nobody holds any more
// lose their row.
void RecountRanks(StoreConnection& connection) {
    connection.RunScript(R"sql(
        DELETE FROM value_counts;
        DELETE FROM place_counts;
        INSERT INTO value_counts (name, value, count, inserted)
            SELECT name, value, COUNT(*), MAX(place) FROM statistics GROUP BY name, value;
        INSERT INTO place_counts (name, value, level, block, count)
            SELECT name, value, 1, place / 256, COUNT(*) FROM statistics GROUP BY name, value, place / 256;
        INSERT INTO place_counts (name, value, level, block, count)
            SELECT name, value, 2, place / 65536, COUNT(*) FROM statistics GROUP BY name, value, place / 65536;
        INSERT INTO place_counts (name, value, level, block, count)
            SELECT name, value, 3, place / 16777216, COUNT(*) FROM statistics GROUP BY name, value, place / 16777216;
    )sql");
}

}  // namespace vantry
