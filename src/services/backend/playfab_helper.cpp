/*
 * Logs the device in to the backend and forwards name, score and ranking requests to it. A device
 * login reports through two flags: one says that it ended, the other that it succeeded.
 * EnsureLogin starts a login and waits on those flags, while socialSession_ tells whether the
 * cloud backup's login has taken over the session.
 */
#include "services/backend/playfab_helper.h"

#include "engine/core/service.h"
#include "services/backend/display_name.h"
#include "state/bridge/bridge_data.h"
#include "state/data/data.h"

namespace vantry {

void PlayfabHelper::Describe(Fields& fields) {
    Singleton::Describe(fields);
    fields("nameTableLeaderboard", nameTableLeaderboard);
    fields("nameTableEvent1", nameTableEvent1);
    fields("nameTableEvent2", nameTableEvent2);
    fields("titleId", titleId);
}

// Clears both flags together. Each new login passes through here, so a waiter cannot mistake the
// end of an earlier login for its own.
void PlayfabHelper::ResetRun() {
    statusLogin_ = false;
    completedRun_ = false;
}

Backend& PlayfabHelper::BeginLogin() {
    ResetRun();
    auto& backend = Service<Backend>();
    if (backend.titleId.empty()) backend.titleId = titleId;
    return backend;
}

void PlayfabHelper::RequestLogin() {
    socialSession_ = false;
    BeginLogin().LoginWithCustomId(Data::CustomId(),
                                   WhileAlive(*this, [this](const std::string&) { OnLoginSuccess(); }),
                                   WhileAlive(*this, [this](const ServiceError&) { OnLoginFailure(); }));
}

void PlayfabHelper::OnLoginFailure() {
    statusLogin_ = false;
    completedRun_ = true;
}

void PlayfabHelper::OnLoginSuccess() {
    completedRun_ = true;
    // A social login that was started meanwhile is about to replace this session.
    statusLogin_ = !socialSession_;
    // A player who has an id but no name yet needs nothing from the profile. Without an id it is
    // fetched to learn the id, and with a name it is fetched to see whether the server has that
    // name.
    if (!statusLogin_ || (Data::UserName().empty() && !Data::PlayerId().empty())) return;

    const auto onProfile = [this](const PlayerProfile& profile) {
        Data::SetPlayerId(profile.playerId);
        if (profile.displayName.empty() && !Data::UserName().empty()) {
            UpdateUserDisplayName(Data::UserName(), BridgeData::Instance()->GetCountryCode());
        }
    };
    // A failed profile request is ignored: the login still counts, and the id stays as it was.
    Service<Backend>().GetProfile(WhileAlive(*this, onProfile), {});
}

Task<bool> PlayfabHelper::EnsureLogin() {
    const Ref<PlayfabHelper> helper = Instance();
    if (helper->StatusLogin()) co_return true;
    helper->RequestLogin();
    // The helper may be destroyed during the wait, so its Ref is tested here and again after it.
    co_await Until([&helper] { return !helper || helper->CompletedRun(); });
    // After a failure the finished flag is cleared as well, which leaves the state as it was
    // before any login.
    if (helper && !helper->StatusLogin()) helper->ResetRun();
    co_return helper && helper->StatusLogin();
}

void PlayfabHelper::UpdateUserDisplayName(const std::string& newName, const std::string& countryCode, Action onResult,
                                          Backend::OnError onError) {
    Service<Backend>().SetDisplayName(DisplayName{newName, countryCode}.Text(), std::move(onResult),
                                      std::move(onError));
}

void PlayfabHelper::SubmitScore(int score, const std::string& nameTable, Action onResult, Backend::OnError onError) {
    Service<Backend>().SetStatistic(nameTable, score, std::move(onResult), std::move(onError));
}

void PlayfabHelper::RequestLeaderboard(const std::string& nameTable,
                                       Backend::OnResult<std::vector<LeaderboardEntry>> onResult,
                                       Backend::OnError onError, int startPosition, int maxResultQuery) {
    Service<Backend>().GetLeaderboard(nameTable, startPosition, maxResultQuery, std::move(onResult),
                                      std::move(onError));
}

}  // namespace vantry
