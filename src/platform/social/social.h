#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "platform/journal.h"

namespace vantry {

class SceneObject;

struct SocialAccessToken {
    std::string userId;
    std::string text;
};

/// How a login or a share ended. It succeeded when it was not cancelled and has no error.
struct SocialResult {
    bool cancelled = false;
    std::string error{};
};

struct SocialPost {
    std::string link;
    std::string linkName;
    std::string caption;
};

/// The social network, as a service. What stands behind it is the game's own: an account on its server, entered
/// with a name and a passphrase. The token is never written to disk, so each run signs in anew.
///
/// Logins and shares show a sheet and answer on the main thread, once. One made while a sheet is up is an error.
class Social {
public:
    using Callback = std::function<void(const SocialResult&)>;

    Social();

    /// `onHideGame` hears false when a sheet covers the game, and true when the game shows again.
    void Initialize(const Action& onInitialized, std::function<void(bool isGameShown)> onHideGame);
    bool IsInitialized() const { return initialized_; }

    /// Notes in "social.log" that the game was started.
    void ActivateApp();

    /// An account holds nothing but its name, so every permission is granted.
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Callback callback);
    /// Forgets the token and has the server revoke it.
    void LogOut();
    bool IsLoggedIn() const { return token_.has_value(); }
    const std::optional<SocialAccessToken>& CurrentAccessToken() const { return token_; }

    /// Shows the post and, when the player confirms, copies its link to the clipboard. It needs no login.
    void FeedShare(const SocialPost& post, Callback callback);

private:
    /// Shows a sheet, and makes `callback` uncover the game first. Null, with the callback answered, when one is up.
    SceneObject* Cover(std::string_view sheet, Callback& callback);

    bool initialized_ = false;
    std::function<void(bool)> onHideGame_;
    std::optional<SocialAccessToken> token_;
    Ref<SceneObject> sheet_;
    Journal journal_;
};

}  // namespace vantry
