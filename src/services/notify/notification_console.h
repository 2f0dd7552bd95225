#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "platform/notifications/notifications.h"

namespace vantry::Extend {

/// Keeps a series of reminders scheduled, counted afresh from each start and each return to the game, so that only
/// a player who stays away sees one.
class NotificationConsole final : public Component {
public:
    static constexpr const char* CHANNEL_ID = "notification_chanel";
    static constexpr int COUNT_RELAY = 60;

    std::string title;
    std::string message;
    /// Spaces the reminders by `minute` minutes in place of `day` days.
    bool isDebug = false;
    int day = 1;
    int minute = 1;

    void Describe(Fields& fields) override;

    /// Schedules one notification, and gives its id unless the service could not take it.
    std::optional<int> SendNotification(const std::string& heading, const std::string& body, DateTime deliveryTime,
                                        std::optional<int> badgeNumber = {}, bool reschedule = false,
                                        const std::string& channelId = "", const std::string& smallIcon = "",
                                        const std::string& largeIcon = "");
    void CancelPendingNotificationItem(int id);
    void CancelPendingNotificationItem(const Notification& entry) { CancelPendingNotificationItem(entry.id); }

    bool IsDebug() const { return isDebug; }
    bool IsNotDebug() const { return !isDebug; }

private:
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void ReplaceSeries();
};

}  // namespace vantry::Extend
