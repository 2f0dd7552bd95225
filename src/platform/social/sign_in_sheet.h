#pragma once

#include "platform/sheet.h"
#include "platform/social/social.h"

namespace vantry {

class InputField;
class Label;

/// Asks for an account's name and passphrase. It stays up through the player's own mistakes, and ends with an error
/// only when the server fails.
class SignInSheet final : public Sheet {
public:
    using Callback = std::function<void(const SocialResult&, const std::optional<SocialAccessToken>&)>;

    Ref<InputField> inputAccountName;
    Ref<InputField> inputPassphrase;
    Ref<Label> txtSheetProblem;

    void Describe(Fields& fields) override;
    void Open(Callback callback);

private:
    void OnOk() override;
    void OnCancel() override { Finish({.cancelled = true}); }
    Routine SignIn();
    void Finish(const SocialResult& result, const std::optional<SocialAccessToken>& token = {});

    Callback callback_;
};

}  // namespace vantry
