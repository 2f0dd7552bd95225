/*
 * Stores players, statistics, key-value data, accounts and tokens through pooled SQL connections,
 * with the same statements for SQLite and PostgreSQL. The constructor prepares the schema before
 * other methods can run. SetStatistic keeps three things in step inside one Write: the statistics
 * row, the count per value, and the counts per block of places. Leaderboard and Rank rely on that
 * agreement to turn a position into a row and a row into a position without walking the whole
 * table. Logins and tokens pass through Secrets::Fingerprint before they reach a query.
 */
#include "server/player_store.h"

#include <fmt/format.h>

#include "server/names.h"
#include "server/player_store_schema.h"
#include "server/secrets.h"
#include "server/store_connection.h"

namespace vantry {
namespace {

std::int64_t UnixSeconds(PlayerStore::Time time) {
    return std::chrono::system_clock::to_time_t(time);
}

std::int64_t KindOf(auto kind) {
    return static_cast<std::int64_t>(kind);
}

// Of equal values, a player's place is the order in which they reached the value: `place` counts up for each value
// of each statistic. Counts kept per value, and per block of 256, 65536 and 16777216 places within a value, find the
// row at any position, and the position of any row, by reading a few hundred small rows whatever the number of
// players.
constexpr int kBlockLevels = 3;
constexpr int kBitsPerLevel = 8;
constexpr std::int64_t kNoBlockLimit = std::int64_t{1} << 62;

// Place 70000 lies in block 273 of level 1, block 1 of level 2 and block 0 of level 3. A block's
// children on the level below are the 256 numbers that start at block << 8.
std::int64_t BlockOf(std::int64_t place, int level) {
    return place >> (kBitsPerLevel * level);
}

/// The position of `place` within its value: how many rows of the same value came before it.
std::int64_t PositionWithinValue(StoreConnection& connection, const std::string& statistic, std::int64_t value,
                                 std::int64_t place) {
    // Places have gaps where players moved on to another value, so the position has to be counted
    // and cannot be read off `place`. For place 70000 the sum takes level 2 block 0, level 1
    // blocks 256 to 272, and then the single rows from 69888 to 69999.
    std::int64_t before = 0;
    for (int level = kBlockLevels; level >= 1; --level) {
        const std::int64_t first = level == kBlockLevels ? 0 : BlockOf(place, level + 1) << kBitsPerLevel;
        before += connection
                      .Run(R"sql(SELECT COALESCE(SUM(count), 0) FROM place_counts
                                 WHERE name = ? AND value = ? AND level = ? AND block >= ? AND block < ?)sql",
                           {statistic, value, level, first, BlockOf(place, level)})
                      .Number();
    }
    before += connection
                  .Run("SELECT COUNT(*) FROM statistics WHERE name = ? AND value = ? AND place >= ? AND place < ?",
                       {statistic, value, BlockOf(place, 1) << kBitsPerLevel, place})
                  .Number();
    return before;
}

// Only the sign of `change` matters: one row is added or taken away on each level. Call it in the
// same Write that inserts or deletes the statistics row, or the block counts drift from the rows.
void CountPlace(StoreConnection& connection, const std::string& statistic, std::int64_t value, std::int64_t place,
                int change) {
    for (int level = 1; level <= kBlockLevels; ++level) {
        const std::int64_t block = BlockOf(place, level);
        if (change > 0) {
            connection.Run(R"sql(INSERT INTO place_counts (name, value, level, block, count) VALUES (?, ?, ?, ?, 1)
                                 ON CONFLICT (name, value, level, block) DO UPDATE SET count = place_counts.count + 1)sql",
                           {statistic, value, level, block});
        } else {
            connection.Run(R"sql(UPDATE place_counts SET count = count - 1
                                 WHERE name = ? AND value = ? AND level = ? AND block = ?)sql",
                           {statistic, value, level, block});
            // Blocks that reach zero are dropped, so the table grows with the occupied blocks and
            // not with the number of places ever given out.
            connection.Run(R"sql(DELETE FROM place_counts
                                 WHERE name = ? AND value = ? AND level = ? AND block = ? AND count <= 0)sql",
                           {statistic, value, level, block});
        }
    }
}

}  // namespace

PlayerStore::PlayerStore(const std::string& location, int connections) {
    const bool postgres = IsPostgresAddress(location);
    // Every connection to a database in memory would open a database of its own.
    const int limit = location == ":memory:" ? 1 : connections;
    // The factory captures `location` by value because the pool may call it long after the
    // constructor's argument is gone.
    pool_ = std::make_unique<ConnectionPool>(
        [location, postgres] { return postgres ? OpenPostgres(location) : OpenSqlite(location); }, limit);
    try {
        const auto connection = pool_->Take();
        PrepareSchema(*connection, postgres, std::chrono::system_clock::now());
    } catch (const std::runtime_error& error) {
        // A PostgreSQL address can carry a password, so a fixed phrase stands in for it.
        const std::string shown = postgres ? "the PostgreSQL store" : location;
        throw std::runtime_error(fmt::format("{}: {}", shown, error.what()));
    }
}

// Defined here and not in the header, where ConnectionPool is only declared: the unique_ptr needs
// the complete type to destroy it.
PlayerStore::~PlayerStore() = default;

std::optional<std::string> PlayerStore::FindPlayer(Login kind, const std::string& login, Time now) {
    const auto connection = pool_->Take();
    // One statement both finds the player and moves last_seen forward, so there is no gap between
    // the two in which the row could be removed as idle.
    const SqlRows found = connection->Run(
        "UPDATE players SET last_seen = ? WHERE login_kind = ? AND login_hash = ? "
        "RETURNING id",
        {UnixSeconds(now), KindOf(kind), Secrets::Fingerprint(login)});
    if (found.empty()) return std::nullopt;
    return found.Text();
}

std::string PlayerStore::FindOrCreatePlayer(Login kind, const std::string& login, Time now) {
    // FindPlayer's own connection handle is gone before the next one is taken. A login thus never
    // holds two at once, which matters where the pool is limited to 1.
    if (auto known = FindPlayer(kind, login, now)) return *known;
    const auto connection = pool_->Take();
    const std::string hash = Secrets::Fingerprint(login);
    // Two servers may create the same player at once; the one that comes second finds the first one's.
    connection->Run(R"sql(INSERT INTO players (id, login_kind, login_hash, last_seen) VALUES (?, ?, ?, ?)
                          ON CONFLICT (login_kind, login_hash) DO NOTHING)sql",
                    {Secrets::NewId(), KindOf(kind), hash, UnixSeconds(now)});
    // The id is read back because the insert may have done nothing, in which case the new id made
    // for it was never stored.
    return connection->Run("SELECT id FROM players WHERE login_kind = ? AND login_hash = ?", {KindOf(kind), hash})
        .Text();
}

std::string PlayerStore::DisplayName(const std::string& playerId) {
    const SqlRows rows = pool_->Take()->Run("SELECT display_name FROM players WHERE id = ?", {playerId});
    // An unknown player and a player without a name both give an empty string.
    return rows.empty() ? "" : rows.Text();
}

void PlayerStore::SetDisplayName(const std::string& playerId, const std::string& name) {
    pool_->Take()->Run("UPDATE players SET display_name = ? WHERE id = ?", {name, playerId});
}

bool PlayerStore::SetStatistic(const std::string& playerId, const std::string& name, int value) {
    const auto connection = pool_->Take();
    bool stored = true;
    connection->Write([&] {
        // Set again inside the body, so that a repeated run of it would not keep the result of an
        // earlier one.
        stored = true;
        const SqlRows old =
            connection->Run("SELECT value, place FROM statistics WHERE player = ? AND name = ?", {playerId, name});
        // Submitting the same value again keeps the player's place among equals.
        if (!old.empty() && old.Number(0, 0) == value) return;
        if (old.empty()) {
            // The limit applies only to a statistic that the player does not hold yet; changing an
            // existing one leaves the number of rows alone. The return comes before the first
            // write, so a refusal changes nothing.
            const auto held = connection->Run("SELECT COUNT(*) FROM statistics WHERE player = ?", {playerId}).Number();
            if (held >= kMaxStatisticsPerPlayer) {
                stored = false;
                return;
            }
        } else {
            const std::int64_t oldValue = old.Number(0, 0);
            // The old row goes first because a player may have only one row for each name. Its
            // value and place, read above, say which counts to lower.
            connection->Run("DELETE FROM statistics WHERE player = ? AND name = ?", {playerId, name});
            connection->Run("UPDATE value_counts SET count = count - 1 WHERE name = ? AND value = ?", {name, oldValue});
            CountPlace(*connection, name, oldValue, old.Number(0, 1), -1);
        }
        // `count` is how many hold the value now, while `inserted` only rises and supplies the
        // next place. If three players reach 50 they get places 1, 2 and 3; when the second
        // leaves, count is 2 and inserted stays 3, so the next arrival gets 4 and stands behind
        // the others.
        const std::int64_t place = connection
                                       ->Run(R"sql(INSERT INTO value_counts (name, value, count, inserted)
                                                   VALUES (?, ?, 1, 1) ON CONFLICT (name, value) DO UPDATE
                                                   SET count = value_counts.count + 1,
                                                       inserted = value_counts.inserted + 1
                                                   RETURNING inserted)sql",
                                             {name, value})
                                       .Number();
        connection->Run("INSERT INTO statistics (player, name, value, place) VALUES (?, ?, ?, ?)",
                        {playerId, name, value, place});
        CountPlace(*connection, name, value, place, +1);
    });
    return stored;
}

std::vector<PlayerStore::Ranking> PlayerStore::Leaderboard(const std::string& statistic, std::int64_t start,
                                                           int count) {
    const auto connection = pool_->Take();
    std::vector<Ranking> rankings;
    // Appends to `rankings`, so that a page can be put together from two queries. The columns must
    // be player, display name and value, in that order.
    const auto take = [&](const SqlRows& rows) {
        for (const auto& row : rows.rows) rankings.push_back({row.at(0), row.at(1), std::stoi(row.at(2))});
    };
    if (start < kShallowPositions) {
        // Near the top, stepping along the index costs less than finding the start from the counts.
        connection->Read([&] {
            rankings.clear();
            // The inner query cuts the page before the join, so names are looked up for the page
            // alone. The outer ORDER BY is needed as well, since a join does not promise to keep
            // the order. Rows without a matching player still appear, with an empty name.
            take(connection->Run(R"sql(
                SELECT s.player, COALESCE(p.display_name, ''), s.value FROM (
                    SELECT player, value, place FROM statistics WHERE name = ?
                    ORDER BY value DESC, place LIMIT ? OFFSET ?) AS s
                LEFT JOIN players p ON p.id = s.player ORDER BY s.value DESC, s.place)sql",
                                 {statistic, count, start}));
        });
        return rankings;
    }
    connection->Read([&] {
        rankings.clear();
        // The value at `start`, and how many rows of higher values come before it.
        const SqlRows value = connection->Run(R"sql(
            SELECT value, before FROM (
                SELECT value, count, SUM(count) OVER (ORDER BY value DESC) - count AS before
                FROM value_counts WHERE name = ? AND count > 0) AS totals
            WHERE before + count > ? ORDER BY value DESC LIMIT 1)sql",
                                              {statistic, start});
        // No value reaches as far as `start`, so the page lies past the end and stays empty.
        if (value.empty()) return;
        const std::int64_t found = value.Number(0, 0);
        // From here on, `skip` is the position within the found value. With 600 rows at 90 and 900
        // at 80, start 1200 finds 80, because 600 + 900 is the first total above 1200, and leaves
        // a skip of 600.
        std::int64_t skip = start - value.Number(0, 1);
        std::int64_t block = 0;
        // Each level picks the block that holds the row and takes the rows of earlier blocks off
        // `skip`. With places 1 to 900 filled and a skip of 600, levels 3 and 2 pick block 0. On
        // level 1, blocks 0 and 1 hold 255 and 256 rows, so block 2 is chosen and 89 remain.
        for (int level = kBlockLevels; level >= 1; --level) {
            const std::int64_t first = level == kBlockLevels ? 0 : block << kBitsPerLevel;
            const std::int64_t end = level == kBlockLevels ? kNoBlockLimit : (block + 1) << kBitsPerLevel;
            const SqlRows inner = connection->Run(R"sql(
                SELECT block, before FROM (
                    SELECT block, count, SUM(count) OVER (ORDER BY block) - count AS before
                    FROM place_counts WHERE name = ? AND value = ? AND level = ? AND block >= ? AND block < ?) AS totals
                WHERE before + count > ? ORDER BY block LIMIT 1)sql",
                                                  {statistic, found, level, first, end, skip});
            // The value's count said that the row exists, so finding no block means that the two
            // count tables disagree. RecountLeaderboards rebuilds both from the rows.
            if (inner.empty()) throw std::runtime_error("the leaderboard's counts do not match its rows");
            block = inner.Number(0, 0);
            skip -= inner.Number(0, 1);
        }
        // Starts at the block's first place and steps over the remaining `skip`, which is less
        // than the block's own count and so at most 255. In the example that is place 512 plus 89,
        // place 601, the row at position 600. The query runs on past the block to the end of the
        // value.
        take(connection->Run(R"sql(
            SELECT s.player, COALESCE(p.display_name, ''), s.value FROM statistics s LEFT JOIN players p ON p.id = s.player
            WHERE s.name = ? AND s.value = ? AND s.place >= ? ORDER BY s.place LIMIT ? OFFSET ?)sql",
                             {statistic, found, block << kBitsPerLevel, count, skip}));
        if (std::ssize(rankings) >= count) return;
        // The value ran out before the page was full, so the rest comes from lower values,
        // starting with the highest of them.
        take(connection->Run(R"sql(
            SELECT s.player, COALESCE(p.display_name, ''), s.value FROM statistics s LEFT JOIN players p ON p.id = s.player
            WHERE s.name = ? AND s.value < ? ORDER BY s.value DESC, s.place LIMIT ?)sql",
                             {statistic, found, count - std::ssize(rankings)}));
    });
    return rankings;
}

std::optional<std::int64_t> PlayerStore::Rank(const std::string& statistic, const std::string& playerId) {
    const auto connection = pool_->Take();
    std::optional<std::int64_t> rank;
    connection->Read([&] {
        rank.reset();
        // The statistic is this method's first argument but the second parameter of the query, the
        // reverse of SetStatistic's argument order.
        const SqlRows own =
            connection->Run("SELECT value, place FROM statistics WHERE player = ? AND name = ?", {playerId, statistic});
        if (own.empty()) return;
        const std::int64_t value = own.Number(0, 0);
        // Rows with higher values plus earlier rows of the same value: 600 above and 89 before it
        // among equals give rank 689, counted from 0.
        rank = connection
                   ->Run("SELECT COALESCE(SUM(count), 0) FROM value_counts WHERE name = ? AND value > ?",
                         {statistic, value})
                   .Number() +
               PositionWithinValue(*connection, statistic, value, own.Number(0, 1));
    });
    return rank;
}

bool PlayerStore::WriteData(const std::string& playerId, const Entries& entries) {
    // A type of its own, so that only the limit turns into false; other failures pass on to the
    // caller.
    struct TooMany {};
    const auto connection = pool_->Take();
    try {
        connection->Write([&] {
            for (const auto& [key, value] : entries) {
                connection->Run(R"sql(INSERT INTO player_data (player, key, value) VALUES (?, ?, ?)
                                  ON CONFLICT (player, key) DO UPDATE SET value = excluded.value)sql",
                                {playerId, key, value});
            }
            // Counted after the writes, because entries may replace keys the player already has:
            // 15 stored keys and 3 entries, 2 of them for existing keys, come to 16 and pass. The
            // exception has to leave through Write, since the promise of all or nothing rests on
            // the rows above being undone.
            if (connection->Run("SELECT COUNT(*) FROM player_data WHERE player = ?", {playerId}).Number() >
                kMaxEntriesPerPlayer) {
                throw TooMany{};
            }
        });
    } catch (const TooMany&) {
        return false;
    }
    return true;
}

PlayerStore::Entries PlayerStore::ReadData(const std::string& playerId) {
    Entries entries;
    for (const auto& row : pool_->Take()->Run("SELECT key, value FROM player_data WHERE player = ?", {playerId}).rows) {
        entries[row.at(0)] = row.at(1);
    }
    return entries;
}

std::optional<PlayerStore::Account> PlayerStore::FindAccount(const std::string& name) {
    const SqlRows row =
        pool_->Take()->Run("SELECT id, passphrase_hash FROM accounts WHERE folded = ?", {Names::Folded(name)});
    if (row.empty()) return std::nullopt;
    return Account{row.Text(0, 0), row.Text(0, 1)};
}

std::optional<std::string> PlayerStore::CreateAccount(const std::string& name, const std::string& passphraseHash) {
    // The conflict clause names no column, so it covers each unique constraint of the table,
    // whichever database is in use. As check and insert are one statement, two calls with the same
    // name cannot both get an id.
    const SqlRows made = pool_->Take()->Run(R"sql(INSERT INTO accounts (id, name, folded, passphrase_hash)
                                                   VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING RETURNING id)sql",
                                            {Secrets::NewId(), name, Names::Folded(name), passphraseHash});
    if (made.empty()) return std::nullopt;
    return made.Text();
}

std::string PlayerStore::IssueToken(Token kind, const std::string& owner, Time now, std::chrono::seconds lifetime) {
    std::string token = Secrets::NewToken();
    const auto connection = pool_->Take();
    connection->Write([&] {
        // The bound mirrors the one in TokenOwner: a token issued at second 1000 for 60 seconds is
        // accepted at 1059, and at 1060 it is refused and may be deleted.
        connection->Run("DELETE FROM tokens WHERE expires <= ?", {UnixSeconds(now)});
        connection->Run("INSERT INTO tokens (hash, kind, owner, expires) VALUES (?, ?, ?, ?)",
                        {Secrets::Fingerprint(token), KindOf(kind), owner, UnixSeconds(now + lifetime)});
    });
    // The caller gets the token itself; the table holds only its fingerprint, so it cannot be read
    // back later.
    return token;
}

std::optional<std::string> PlayerStore::TokenOwner(Token kind, const std::string& token, Time now) {
    const SqlRows owner = pool_->Take()->Run("SELECT owner FROM tokens WHERE hash = ? AND kind = ? AND expires > ?",
                                             {Secrets::Fingerprint(token), KindOf(kind), UnixSeconds(now)});
    if (owner.empty()) return std::nullopt;
    return owner.Text();
}

void PlayerStore::RevokeToken(Token kind, const std::string& token) {
    pool_->Take()->Run("DELETE FROM tokens WHERE hash = ? AND kind = ?", {Secrets::Fingerprint(token), KindOf(kind)});
}

int PlayerStore::RemoveIdlePlayers(Time before, int most) {
    // The outer conditions are checked again against a login that lands meanwhile.
    return static_cast<int>(pool_->Take()
                                ->Run(R"sql(
        DELETE FROM players WHERE last_seen < ? AND display_name = '' AND id IN (
            SELECT id FROM players idle WHERE idle.last_seen < ? AND idle.display_name = ''
            AND NOT EXISTS (SELECT 1 FROM statistics WHERE statistics.player = idle.id)
            AND NOT EXISTS (SELECT 1 FROM player_data WHERE player_data.player = idle.id)
            LIMIT ?)
        RETURNING id)sql",
                                      {UnixSeconds(before), UnixSeconds(before), most})
                                .rows.size());
}

void PlayerStore::RecountLeaderboards() {
    const auto connection = pool_->Take();
    // RecountRanks empties the count tables before it fills them, so it belongs inside a Write: a
    // leaderboard read between the two steps would find no counts.
    connection->Write([&] { RecountRanks(*connection); });
}

}  // namespace vantry
