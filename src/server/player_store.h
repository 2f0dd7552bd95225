#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace vantry {

/// Everything the server remembers, in one SQLite file. Safe to call from any thread; a write is on disk when it
/// returns. Login ids and tokens are taken in the clear and stored only as fingerprints.
class PlayerStore {
public:
    using Time = std::chrono::system_clock::time_point;
    using Entries = std::map<std::string, std::string>;

    /// How a player proves who they are.
    enum class Login { CustomId, SocialAccount };

    /// What a token stands for. A token of one kind is useless as the other.
    enum class Token { Player, SocialAccount };

    struct Ranking {
        std::string playerId;
        std::string displayName;
        int value = 0;
    };

    struct Account {
        std::string id;
        std::string passphraseHash;
    };

    static constexpr int kMaxStatisticsPerPlayer = 16;
    static constexpr int kMaxEntriesPerPlayer = 16;

    /// Opens or creates the database; throws `std::runtime_error` naming the file when it cannot.
    explicit PlayerStore(const std::filesystem::path& file);
    ~PlayerStore();

    /// The id of the player with this login, who is created when new.
    std::string FindOrCreatePlayer(Login kind, const std::string& login);

    std::string DisplayName(const std::string& playerId);
    void SetDisplayName(const std::string& playerId, const std::string& name);

    /// False, with nothing changed, when the player would have too many statistics.
    bool SetStatistic(const std::string& playerId, const std::string& name, int value);

    /// Highest value first; of equal values, the one reached first.
    std::vector<Ranking> Leaderboard(const std::string& statistic, int start, int count);

    /// Stores all of the entries or none; false when the player would have too many.
    bool WriteData(const std::string& playerId, const Entries& entries);
    Entries ReadData(const std::string& playerId);

    /// Names are compared without regard to ASCII case.
    std::optional<Account> FindAccount(const std::string& name);

    /// The new account's id, or nothing when the name is taken.
    std::optional<std::string> CreateAccount(const std::string& name, const std::string& passphraseHash);

    /// Makes a token for a player or account, and forgets the tokens that have expired.
    std::string IssueToken(Token kind, const std::string& owner, Time now, std::chrono::seconds lifetime);

    /// The player or account that an unexpired token stands for.
    std::optional<std::string> TokenOwner(Token kind, const std::string& token, Time now);
    void RevokeToken(Token kind, const std::string& token);

private:
    std::mutex mutex_;
    std::unique_ptr<SQLite::Database> database_;
};

}  // namespace vantry
