/*
 * Runs logins and shares by laying one sheet at a time over the game and passing its outcome to
 * the caller. Both go through Cover, which refuses a second sheet and wraps the callback, so the
 * sheet is forgotten and the game announced as shown before the caller hears.
 */
#include "platform/social/social.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/async/future.h"
#include "engine/core/environment.h"
#include "engine/core/service.h"
#include "engine/scene/instantiate.h"
#include "engine/web/web_client.h"
#include "platform/backend/server_call.h"
#include "platform/social/share_sheet.h"
#include "platform/social/sign_in_sheet.h"

namespace vantry {

Social::Social() : journal_(Service<Environment>().dataDir, "social.log") {}

void Social::Initialize(const Action& onInitialized, std::function<void(bool)> onHideGame) {
    initialized_ = true;
    onHideGame_ = std::move(onHideGame);
    if (onInitialized) onInitialized();
}

void Social::ActivateApp() {
    journal_.Append("activated");
}

void Social::LogInWithReadPermissions(const std::vector<std::string>& permissions, Callback callback) {
    SceneObject* sheet = Cover("sheets/sign_in", callback);
    if (!sheet) return;
    journal_.Append(fmt::format("login asked for {}", fmt::join(permissions, ", ")));
    sheet->Require<SignInSheet>().Open(
        [this, callback](const SocialResult& result, const std::optional<SocialAccessToken>& token) {
            // Stored before the callback, so the caller finds the login state up to date. A
            // cancelled or failed login brings no token and so drops an earlier one.
            token_ = token;
            callback(result);
        });
}

void Social::LogOut() {
    if (!token_) return;
    // The request is built while the token still exists; its outcome is not awaited, so the player
    // is logged out here even if it fails.
    Launch(Fetch(ServerCall("/social/logout", {{"accessToken", token_->text}})));
    token_.reset();
}

void Social::FeedShare(const SocialPost& post, Callback callback) {
    if (SceneObject* sheet = Cover("sheets/share", callback)) sheet->Require<ShareSheet>().Open(post, callback);
}

SceneObject* Social::Cover(std::string_view sheet, Callback& callback) {
    if (sheet_) {
        callback({.error = "Another dialog is open"});
        return nullptr;
    }
    sheet_ = &Instantiate(sheet);
    if (onHideGame_) onHideGame_(false);
    callback = [this, answer = std::move(callback)](const SocialResult& result) {
        // Cleared ahead of the answer, so the caller may open another sheet from within it.
        sheet_ = nullptr;
        if (onHideGame_) onHideGame_(true);
        answer(result);
    };
    return sheet_.Get();
}

}  // namespace vantry
