#pragma once

#include <string>
#include <vector>

#include "foundation/singleton/singleton.h"
#include "platform/backend/backend.h"

namespace vantry {

/// The game's one client of the backend. The leaderboards use the device's login id, and the cloud backup the social
/// account; they are two players there, and the client is logged in as one of them at a time.
class PlayfabHelper final : public Singleton<PlayfabHelper> {
public:
    std::string nameTableLeaderboard = "VANTRY_LB";
    std::string nameTableEvent1 = "VANTRY_LB_EVENT1";
    std::string nameTableEvent2 = "VANTRY_LB_EVENT2";
    /// Names the game to the backend, unless the backend's own setting already does.
    std::string titleId;

    void Describe(Fields& fields) override;

    const std::string& NameTableLeaderboard() const { return nameTableLeaderboard; }
    const std::string& NameTableEvent1() const { return nameTableEvent1; }
    const std::string& NameTableEvent2() const { return nameTableEvent2; }

    /// The last login was the device's, and it succeeded.
    bool StatusLogin() const { return statusLogin_; }
    /// The device's last login has ended, either way.
    bool CompletedRun() const { return completedRun_; }
    void ResetRun();

    /// Starts a login with the device's id.
    void RequestLogin();
    /// Logs the device in unless it already is, and says whether it is now.
    static Task<bool> EnsureLogin();

    /// Sets the display name: the name, "_" and the country.
    void UpdateUserDisplayName(const std::string& newName, const std::string& countryCode, Action onResult = {},
                               Backend::OnError onError = {});
    void SubmitScore(int score, const std::string& nameTable, Action onResult = {}, Backend::OnError onError = {});
    void RequestLeaderboard(const std::string& nameTable, Backend::OnResult<std::vector<LeaderboardEntry>> onResult,
                            Backend::OnError onError, int startPosition, int maxResultQuery);

    // The cloud backup.

    /// Logs in with the social token and runs `actionCompleted`, then offers the backup or the restore. `funcLogin`
    /// runs only once that operation has succeeded.
    void FacebookLogin(const std::string& tokenId, Action actionCompleted, bool isBackup, Action funcLogin);
    /// Saves the game and stores its record on the server.
    void SaveUserData();
    /// Reads the stored record and lets the player compare it with the device's save. With none, stores that at once.
    void LoadUserData(const std::string& playerId);

private:
    Backend& BeginLogin();
    void OnLoginSuccess();
    void OnLoginFailure();
    void OnLoginSuccessFacebook(const std::string& playerId);
    void OnLoginFailureFacebook(const ServiceError& error);
    void OnUserDataLoaded(const PlayerData& data);
    Routine RestoreUserData(PlayerData data);

    bool statusLogin_ = false;
    bool completedRun_ = false;

    std::string socialToken_;
    /// The last login that was started was the social account's.
    bool socialSession_ = false;
    bool isBackup_ = false;
    Action actionCompleted_;
    Action funcLogin_;
};

}  // namespace vantry
