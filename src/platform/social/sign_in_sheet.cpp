/*
 * Collects a name and a passphrase, sends them to the server and hands the outcome to the callback
 * given to Open, which must therefore come first. OnOk checks the fields and starts SignIn. That
 * coroutine either leaves the sheet up for another try, after a refusal, or closes it through
 * Finish with a token or an error.
 */
#include "platform/social/sign_in_sheet.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/web/web_client.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "platform/backend/server_call.h"

namespace vantry {
namespace {

constexpr int kShortestPassphrase = 8;

// A missing key and a value that is not a string both throw, as does a body that is not JSON, and
// all of them come out as no token.
std::optional<SocialAccessToken> TokenFrom(const std::string& body) {
    try {
        const auto reply = nlohmann::json::parse(body);
        return SocialAccessToken{reply.at("userId"), reply.at("accessToken")};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void SignInSheet::Describe(Fields& fields) {
    Sheet::Describe(fields);
    fields("inputAccountName", inputAccountName);
    fields("inputPassphrase", inputPassphrase);
    fields("txtSheetProblem", txtSheetProblem);
}

void SignInSheet::Open(Callback callback) {
    callback_ = std::move(callback);
    inputAccountName->onSubmit.Add(*this, [this](const std::string&) { inputPassphrase->Activate(); });
    inputPassphrase->onSubmit.Add(*this, [this](const std::string&) { OnOk(); });
    inputAccountName->Activate();
}

void SignInSheet::OnOk() {
    if (inputAccountName->Text().empty()) {
        txtSheetProblem->text = "Enter a name.";
        inputAccountName->Activate();
    } else if (inputPassphrase->Length() < kShortestPassphrase) {
        txtSheetProblem->text = fmt::format("The passphrase needs {} characters or more.", kShortestPassphrase);
        inputPassphrase->Activate();
    } else if (btnSheetOk->interactable) {
        // Submitting the passphrase field leads here without the button, so the button's flag
        // doubles as the mark of a request under way and keeps a second from starting.
        StartRoutine(SignIn());
    }
}

Routine SignInSheet::SignIn() {
    txtSheetProblem->text.clear();
    btnSheetOk->interactable = false;
    const WebRequest request =
        ServerCall("/social/login", {{"name", inputAccountName->Text()}, {"passphrase", inputPassphrase->Text()}});
    const WebResponse response = co_await Fetch(request);
    btnSheetOk->interactable = true;

    // A 401 is picked out ahead of other failures, which close the sheet, so that the player can
    // correct the passphrase.
    if (ServiceError::From(response).IsRefusal()) {
        txtSheetProblem->text = "That name has another passphrase.";
        inputPassphrase->SetText("");
        inputPassphrase->Activate();
    } else if (!response.Succeeded()) {
        Finish({.error = response.error});
    } else if (const auto token = TokenFrom(response.body)) {
        Finish({}, token);
    } else {
        Finish({.error = ServiceError::Malformed().message});
    }
}

void SignInSheet::Finish(const SocialResult& result, const std::optional<SocialAccessToken>& token) {
    // Capturing by reference is enough because Dismiss runs the action before it returns.
    Dismiss([&] { callback_(result, token); });
}

}  // namespace vantry
