/*
 * Fills the sheet from a post and reports through one callback whether the player confirmed or
 * cancelled.
 */
#include "platform/social/share_sheet.h"

#include "engine/input/clipboard.h"
#include "engine/widgets/label.h"

namespace vantry {

void ShareSheet::Describe(Fields& fields) {
    Sheet::Describe(fields);
    fields("txtShareName", txtShareName);
    fields("txtShareCaption", txtShareCaption);
    fields("txtShareLink", txtShareLink);
}

// Has to come before either button is pressed, as both handlers call the callback and an empty one
// throws.
void ShareSheet::Open(const SocialPost& post, Social::Callback callback) {
    callback_ = std::move(callback);
    txtShareName->text = post.linkName;
    txtShareCaption->text = post.caption;
    txtShareLink->text = post.link;
}

void ShareSheet::OnOk() {
    Clipboard::SetText(txtShareLink->text);
    // A default result, neither cancelled nor with an error, means success.
    Dismiss([this] { callback_({}); });
}

void ShareSheet::OnCancel() {
    Dismiss([this] { callback_({.cancelled = true}); });
}

}  // namespace vantry
