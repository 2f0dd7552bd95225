#pragma once

#include <string>

#include "foundation/singleton/singleton.h"

namespace vantry {

struct SocialResult;

/// The game's login to the social network. Game time stands still while one of the network's sheets is up.
class FacebookManager final : public Singleton<FacebookManager> {
public:
    Action onLoginComplete;
    /// The player cancelled.
    Action onLoginFaild;
    Action onLoginError;
    Action onLogoutComplete;

    /// Both are empty until a login.
    const std::string& UserId() const { return userId_; }
    const std::string& Token() const { return token_; }

    bool IsInitialized() const;
    bool IsLoggedIn() const;

    /// Ends in exactly one of the three actions.
    void Login(Action onComplete, Action onFaild, Action onError);
    /// Does nothing, and does not run the action, when nobody is logged in.
    void Logout(Action onComplete);

private:
    void Awake() override;
    void InitCallback();
    void AuthCallback(const SocialResult& result);
    void TakeToken();

    std::string userId_;
    std::string token_;
};

}  // namespace vantry
