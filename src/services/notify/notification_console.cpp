/*
 * Replaces the whole series of reminders at the start and whenever the game regains focus. Start
 * registers one channel per reminder and then calls ReplaceSeries, which clears the old series and
 * schedules a new one at equal gaps from the present. Scheduling goes through SendNotification,
 * which other code may call too, though the next ReplaceSeries cancels what it scheduled.
 */
#include "services/notify/notification_console.h"

#include <fmt/core.h>

#include "engine/core/service.h"

namespace vantry::Extend {
namespace {

// Index 3 gives "notification_chanel3". Start and ReplaceSeries both build ids here, so a
// reminder's group matches a registered channel.
std::string ChannelId(int index) {
    return fmt::format("{}{}", NotificationConsole::CHANNEL_ID, index);
}

}  // namespace

void NotificationConsole::Describe(Fields& fields) {
    fields("title", title);
    fields("message", message);
    fields("isDebug", isDebug);
    fields("day", day);
    fields("minute", minute);
}

void NotificationConsole::Start() {
    std::vector<NotificationChannel> channels;
    for (int i = 0; i < COUNT_RELAY; ++i) {
        channels.push_back(
            {ChannelId(i), fmt::format("Notification Channel {}", i), fmt::format("Come back to me please! {}", i)});
    }
    Service<Notifications>().Initialize(std::move(channels));
    ReplaceSeries();
}

void NotificationConsole::OnApplicationFocus(bool focused) {
    // Focus may arrive before Start has initialized the service. Skipping it loses nothing, since
    // Start schedules the series itself.
    if (focused && Service<Notifications>().IsInitialized()) ReplaceSeries();
}

void NotificationConsole::ReplaceSeries() {
    // Without this, each return to the game would add another series on top of the last.
    Service<Notifications>().CancelAll();
    Service<Notifications>().DismissAll();
    const auto now = std::chrono::floor<std::chrono::seconds>(Time::LocalNow());
    // Both choices become minutes, so one day is 1440.
    const std::chrono::minutes gap = isDebug ? std::chrono::minutes(minute) : std::chrono::days(day);
    for (int i = 0; i < COUNT_RELAY; ++i) {
        // Counting from i + 1 puts the first reminder a full gap away. With a gap of one day, the
        // last comes 60 days from now.
        SendNotification(title, message, now + gap * (i + 1), std::nullopt, false, ChannelId(i), "icon_0", "icon_1");
    }
}

std::optional<int> NotificationConsole::SendNotification(const std::string& heading, const std::string& body,
                                                         DateTime deliveryTime, std::optional<int> badgeNumber,
                                                         bool reschedule, const std::string& channelId,
                                                         const std::string& smallIcon, const std::string& largeIcon) {
    return Service<Notifications>().Schedule({.title = heading,
                                              .body = body,
                                              .group = channelId.empty() ? CHANNEL_ID : channelId,
                                              .deliveryTime = deliveryTime,
                                              .smallIcon = smallIcon,
                                              .largeIcon = largeIcon,
                                              .badgeNumber = badgeNumber,
                                              .reschedule = reschedule});
}

void NotificationConsole::CancelPendingNotificationItem(int id) {
    Service<Notifications>().Cancel(id);
}

}  // namespace vantry::Extend
