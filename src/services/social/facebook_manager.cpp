/*
 * Wraps the social service, keeping a copy of the user id and token and turning the outcome of a
 * login into actions. Awake leads to InitCallback, at once if the service is ready and otherwise
 * when it has initialized. Login stores its actions for AuthCallback to choose from.
 */
#include "services/social/facebook_manager.h"

#include "engine/core/service.h"
#include "platform/social/social.h"

namespace vantry {
namespace {

// The field is emptied before the call, so an action that starts another login does not have its
// new actions wiped afterwards.
void RunOnce(Action& action) {
    if (const Action run = std::exchange(action, nullptr)) run();
}

}  // namespace

bool FacebookManager::IsInitialized() const {
    return Service<Social>().IsInitialized();
}

bool FacebookManager::IsLoggedIn() const {
    return Service<Social>().IsLoggedIn();
}

void FacebookManager::Awake() {
    Singleton::Awake();
    // The base call can leave this object destroyed, and then it must not initialize the service.
    if (IsDestroyed()) return;
    if (IsInitialized()) return InitCallback();
    Service<Social>().Initialize([this] { InitCallback(); },
                                 [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });
}

void FacebookManager::InitCallback() {
    Service<Social>().ActivateApp();
    TakeToken();
}

void FacebookManager::TakeToken() {
    // With no token the default leaves both strings empty, which also clears them after a logout.
    const SocialAccessToken token = Service<Social>().CurrentAccessToken().value_or(SocialAccessToken());
    userId_ = token.userId;
    token_ = token.text;
}

void FacebookManager::Login(Action onComplete, Action onFaild, Action onError) {
    onLoginComplete = std::move(onComplete);
    onLoginFaild = std::move(onFaild);
    onLoginError = std::move(onError);
    Service<Social>().LogInWithReadPermissions(
        {"public_profile", "email"}, WhileAlive(*this, [this](const SocialResult& result) { AuthCallback(result); }));
}

void FacebookManager::AuthCallback(const SocialResult& result) {
    if (!result.error.empty()) {
        if (onLoginError) onLoginError();
        return;
    }
    // Comes before the action because that may read Token(), as the one from
    // PopupSetting::StartCloudOperation does.
    TakeToken();
    RunOnce(IsLoggedIn() ? onLoginComplete : onLoginFaild);
}

void FacebookManager::Logout(Action onComplete) {
    onLogoutComplete = std::move(onComplete);
    if (!IsLoggedIn()) return;
    // The network forgets the login during the call, so there is nothing to wait for.
    Service<Social>().LogOut();
    RunOnce(onLogoutComplete);
    TakeToken();
}

}  // namespace vantry
