#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "platform/backend/server_call.h"

namespace vantry {

struct PlayerProfile {
    std::string playerId;
    /// Empty when none was set.
    std::string displayName;
};

struct LeaderboardEntry {
    /// From 0.
    int position = 0;
    std::string playerId;
    std::string displayName;
    int value = 0;
};

using PlayerData = std::map<std::string, std::string>;

/// The game backend, as a service: accounts, statistics, leaderboards and stored data.
///
/// Calls reach the server one at a time, in the order made, so a read sees the writes made before it. Each ends in
/// exactly one of its two callbacks, on the main thread, perhaps before it returns; either may be empty. A session
/// that has expired is renewed unnoticed.
class Backend {
public:
    template <class Result>
    using OnResult = std::function<void(const Result&)>;
    using OnError = OnResult<ServiceError>;

    /// Names the game to the server at each login.
    std::string titleId;

    Backend();
    ~Backend();

    /// A login creates its player when new, and gives the player's id. Later calls act on that player.
    void LoginWithCustomId(const std::string& customId, OnResult<std::string> onResult, OnError onError);
    void LoginWithSocialToken(const std::string& accessToken, OnResult<std::string> onResult, OnError onError);

    void GetProfile(OnResult<PlayerProfile> onResult, OnError onError);
    void SetDisplayName(const std::string& name, Action onResult, OnError onError);
    void SetStatistic(const std::string& statistic, int value, Action onResult, OnError onError);
    void GetLeaderboard(const std::string& statistic, int start, int count,
                        OnResult<std::vector<LeaderboardEntry>> onResult, OnError onError);

    /// Stores all of the entries or none.
    void SetPlayerData(const PlayerData& data, Action onResult, OnError onError);
    /// Only the logged-in player's id is accepted.
    void GetPlayerData(const std::string& playerId, OnResult<PlayerData> onResult, OnError onError);

    /// Every call made so far has ended.
    bool IsIdle() const { return !working_; }

private:
    struct Call;

    void Login(const std::string& path, nlohmann::json body, OnResult<std::string> onResult, OnError onError);
    void Enqueue(Call call);
    Routine Work();
    Task<WebResponse> Send(const Call& call);
    void Finish(const Call& call, const WebResponse& response);

    std::deque<std::unique_ptr<Call>> queue_;
    bool working_ = false;
    ScopedSubscription worker_;
    /// The request that opened the session, kept to renew it.
    WebRequest login_;
    std::string token_;
};

}  // namespace vantry
