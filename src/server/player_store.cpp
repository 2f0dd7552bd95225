#include "server/player_store.h"

#include "server/secrets.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/format.h>

namespace vantry {
namespace {

constexpr int kBusyTimeoutMs = 5000;

// The ranking index holds its rows in leaderboard order, so the first page costs the same whatever the number of
// players. `reached` grows with every changed value and breaks ties.
constexpr const char* kSchema = R"sql(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    BEGIN;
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
    CREATE INDEX IF NOT EXISTS ranking ON statistics (name, value DESC, reached, player);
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
    COMMIT;
)sql";

/// A prepared statement with its parameters bound.
class Query : public SQLite::Statement {
public:
    template <typename... Parameters>
    Query(SQLite::Database& database, const char* sql, const Parameters&... parameters) : Statement(database, sql) {
        SQLite::bind(*this, parameters...);
    }

    std::optional<std::string> FirstText() {
        if (!executeStep()) return std::nullopt;
        return getColumn(0).getString();
    }

    int FirstNumber() { return executeStep() ? getColumn(0).getInt() : 0; }
};

std::int64_t UnixSeconds(PlayerStore::Time time) {
    return std::chrono::system_clock::to_time_t(time);
}

}  // namespace

PlayerStore::PlayerStore(const std::filesystem::path& file) {
    try {
        database_ = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                       kBusyTimeoutMs);
        database_->exec(kSchema);
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

PlayerStore::~PlayerStore() = default;

std::string PlayerStore::FindOrCreatePlayer(Login kind, const std::string& login) {
    const std::string hash = Secrets::Fingerprint(login);
    const std::lock_guard lock(mutex_);
    const auto known = Query(*database_, "SELECT id FROM players WHERE login_kind = ? AND login_hash = ?",
                             static_cast<int>(kind), hash)
                           .FirstText();
    if (known) return *known;

    std::string id = Secrets::NewId();
    Query(*database_, "INSERT INTO players (id, login_kind, login_hash) VALUES (?, ?, ?)", id, static_cast<int>(kind),
          hash)
        .exec();
    return id;
}

std::string PlayerStore::DisplayName(const std::string& playerId) {
    const std::lock_guard lock(mutex_);
    return Query(*database_, "SELECT display_name FROM players WHERE id = ?", playerId).FirstText().value_or("");
}

void PlayerStore::SetDisplayName(const std::string& playerId, const std::string& name) {
    const std::lock_guard lock(mutex_);
    Query(*database_, "UPDATE players SET display_name = ? WHERE id = ?", name, playerId).exec();
}

bool PlayerStore::SetStatistic(const std::string& playerId, const std::string& name, int value) {
    const std::lock_guard lock(mutex_);
    SQLite::Transaction transaction(*database_);
    // Submitting the same value again keeps the row, and with it the player's place among equals.
    Query(*database_, "DELETE FROM statistics WHERE player = ? AND name = ? AND value <> ?", playerId, name, value)
        .exec();
    Query(*database_, "INSERT OR IGNORE INTO statistics (player, name, value) VALUES (?, ?, ?)", playerId, name, value)
        .exec();
    const int count = Query(*database_, "SELECT COUNT(*) FROM statistics WHERE player = ?", playerId).FirstNumber();
    if (count > kMaxStatisticsPerPlayer) return false;
    transaction.commit();
    return true;
}

std::vector<PlayerStore::Ranking> PlayerStore::Leaderboard(const std::string& statistic, int start, int count) {
    const std::lock_guard lock(mutex_);
    Query page(*database_, R"sql(
        SELECT player, (SELECT display_name FROM players WHERE id = player), value
        FROM statistics WHERE name = ? ORDER BY value DESC, reached LIMIT ? OFFSET ?)sql",
               statistic, count, start);
    std::vector<Ranking> rankings;
    while (page.executeStep()) {
        rankings.push_back({page.getColumn(0).getString(), page.getColumn(1).getString(), page.getColumn(2).getInt()});
    }
    return rankings;
}

bool PlayerStore::WriteData(const std::string& playerId, const Entries& entries) {
    const std::lock_guard lock(mutex_);
    SQLite::Transaction transaction(*database_);
    for (const auto& [key, value] : entries) {
        Query(*database_, "REPLACE INTO player_data (player, key, value) VALUES (?, ?, ?)", playerId, key, value)
            .exec();
    }
    const int count = Query(*database_, "SELECT COUNT(*) FROM player_data WHERE player = ?", playerId).FirstNumber();
    if (count > kMaxEntriesPerPlayer) return false;
    transaction.commit();
    return true;
}

PlayerStore::Entries PlayerStore::ReadData(const std::string& playerId) {
    const std::lock_guard lock(mutex_);
    Query rows(*database_, "SELECT key, value FROM player_data WHERE player = ?", playerId);
    Entries entries;
    while (rows.executeStep()) entries[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
    return entries;
}

std::optional<PlayerStore::Account> PlayerStore::FindAccount(const std::string& name) {
    const std::lock_guard lock(mutex_);
    Query row(*database_, "SELECT id, passphrase_hash FROM accounts WHERE name = ?", name);
    if (!row.executeStep()) return std::nullopt;
    return Account{row.getColumn(0).getString(), row.getColumn(1).getString()};
}

std::optional<std::string> PlayerStore::CreateAccount(const std::string& name, const std::string& passphraseHash) {
    const std::string id = Secrets::NewId();
    const std::lock_guard lock(mutex_);
    Query insert(*database_, "INSERT OR IGNORE INTO accounts (id, name, passphrase_hash) VALUES (?, ?, ?)", id, name,
                 passphraseHash);
    if (insert.exec() == 0) return std::nullopt;
    return id;
}

std::string PlayerStore::IssueToken(Token kind, const std::string& owner, Time now, std::chrono::seconds lifetime) {
    std::string token = Secrets::NewToken();
    const std::lock_guard lock(mutex_);
    SQLite::Transaction transaction(*database_);
    Query(*database_, "DELETE FROM tokens WHERE expires <= ?", UnixSeconds(now)).exec();
    Query(*database_, "INSERT INTO tokens (hash, kind, owner, expires) VALUES (?, ?, ?, ?)",
          Secrets::Fingerprint(token), static_cast<int>(kind), owner, UnixSeconds(now + lifetime))
        .exec();
    transaction.commit();
    return token;
}

std::optional<std::string> PlayerStore::TokenOwner(Token kind, const std::string& token, Time now) {
    const std::lock_guard lock(mutex_);
    return Query(*database_, "SELECT owner FROM tokens WHERE hash = ? AND kind = ? AND expires > ?",
                 Secrets::Fingerprint(token), static_cast<int>(kind), UnixSeconds(now))
        .FirstText();
}

void PlayerStore::RevokeToken(Token kind, const std::string& token) {
    const std::lock_guard lock(mutex_);
    Query(*database_, "DELETE FROM tokens WHERE hash = ? AND kind = ?", Secrets::Fingerprint(token),
          static_cast<int>(kind))
        .exec();
}

}  // namespace vantry
