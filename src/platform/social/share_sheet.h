#pragma once

#include "platform/sheet.h"
#include "platform/social/social.h"

namespace vantry {

class Label;

/// Shows a post, and copies its link to the clipboard when the player confirms.
class ShareSheet final : public Sheet {
public:
    Ref<Label> txtShareName;
    Ref<Label> txtShareCaption;
    Ref<Label> txtShareLink;

    void Describe(Fields& fields) override;
    void Open(const SocialPost& post, Social::Callback callback);

private:
    void OnOk() override;
    void OnCancel() override;

    Social::Callback callback_;
};

}  // namespace vantry
