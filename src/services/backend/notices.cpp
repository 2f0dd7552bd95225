/*
 * Passes a message to the notice popup; without a hub the message is dropped.
 */
#include "services/backend/notices.h"

#include "meta/popups/game_popup.h"

namespace vantry::OnlineNotices {

void Show(const std::string& message) {
    if (const auto hub = GamePopup::Instance()) hub->ShowNotificationPopup({}, message, "", "OK");
}

}  // namespace vantry::OnlineNotices
