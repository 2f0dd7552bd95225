#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantry {

class ConnectionPool;
class StoreConnection;

/// Everything the server remembers: an SQLite file, or a PostgreSQL database that several servers share. Safe to
/// call from any thread, and no reader waits behind another; a write is stored for good when it returns. Login ids
/// and tokens are taken in the clear and stored only as fingerprints.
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
    /// Pages that start above this position are read by stepping along the order from the top.
    static constexpr std::int64_t kShallowPositions = 1000;

    /// Opens or creates the store at `location`: a file (":memory:" for one that lives as long as the store), or a
    /// `postgresql://` address. At most `connections` are open at once. Throws `std::runtime_error` naming the
    /// location when it cannot.
    explicit PlayerStore(const std::string& location, int connections = 8);
    ~PlayerStore();

    /// The id of the player with this login, noting that they logged in now; nothing for a login never seen.
    std::optional<std::string> FindPlayer(Login kind, const std::string& login, Time now);
    /// The id of the player with this login, who is created when new.
    std::string FindOrCreatePlayer(Login kind, const std::string& login, Time now = std::chrono::system_clock::now());

    std::string DisplayName(const std::string& playerId);
    void SetDisplayName(const std::string& playerId, const std::string& name);

    /// False, with nothing changed, when the player would have too many statistics.
    bool SetStatistic(const std::string& playerId, const std::string& name, int value);

    /// Highest value first; of equal values, the one reached first. The cost grows with the logarithm of the number
    /// of players and the number of values they hold, not with `start`.
    std::vector<Ranking> Leaderboard(const std::string& statistic, std::int64_t start, int count);

    /// The player's position on that leaderboard, from 0; nothing when they have no value there.
    std::optional<std::int64_t> Rank(const std::string& statistic, const std::string& playerId);

    /// Stores all of the entries or none; false when the player would have too many.
    bool WriteData(const std::string& playerId, const Entries& entries);
    Entries ReadData(const std::string& playerId);

    /// Names are compared in a normalised form that ignores case in every script.
    std::optional<Account> FindAccount(const std::string& name);

    /// The new account's id, or nothing when the name is taken.
    std::optional<std::string> CreateAccount(const std::string& name, const std::string& passphraseHash);

    /// Makes a token for a player or account, and forgets the tokens that have expired.
    std::string IssueToken(Token kind, const std::string& owner, Time now, std::chrono::seconds lifetime);

    /// The player or account that an unexpired token stands for.
    std::optional<std::string> TokenOwner(Token kind, const std::string& token, Time now);
    void RevokeToken(Token kind, const std::string& token);

    /// Removes up to `most` players who last logged in before `before` and hold no name, statistic or data.
    /// Returns how many went.
    int RemoveIdlePlayers(Time before, int most);

    /// Recounts the leaderboards from the statistics, for a store filled by other means than this class.
    void RecountLeaderboards();

private:
    std::unique_ptr<ConnectionPool> pool_;
};

}  // namespace vantry
