/*
 * Holds notifications until their time comes, announces them through events and mirrors the state
 * to a data file. Initialize hooks a step into the commit phase that first delivers what is due
 * and then writes the file if anything changed, so the changes of a frame share one write. The
 * pending list stays sorted by time, which lets delivery look at its front alone.
 */
#include "platform/notifications/notifications.h"

#include <algorithm>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/core/data_file.h"
#include "engine/core/frame.h"

namespace vantry {
namespace {

using Json = nlohmann::ordered_json;

constexpr auto kLatestDelivery = std::chrono::hours(1);

Json Describe(const std::vector<Notification>& notifications) {
    Json list = Json::array();
    for (const Notification& each : notifications) {
        // The local clock time is formatted as though it were UTC, so gmtime adds no zone offset
        // and the text shows the same hour as deliveryTime.
        const std::time_t wallClock =
            std::chrono::floor<std::chrono::seconds>(each.deliveryTime).time_since_epoch().count();
        list.push_back({{"id", each.id},
                        {"at", fmt::format("{:%Y-%m-%dT%H:%M:%S}", fmt::gmtime(wallClock))},
                        {"channel", each.group},
                        {"title", each.title},
                        {"body", each.body},
                        {"smallIcon", each.smallIcon},
                        {"largeIcon", each.largeIcon}});
        if (each.badgeNumber) list.back()["badge"] = *each.badgeNumber;
    }
    return list;
}

}  // namespace

void Notifications::Initialize(std::vector<NotificationChannel> channels) {
    channels_ = std::move(channels);
    // Has the file written at the next commit even when nothing gets scheduled.
    changed_ = true;
    hook_ = OnFrame(Phase::Commit, [this] {
        DeliverDue();
        if (std::exchange(changed_, false)) Store();
    });
}

std::optional<int> Notifications::Schedule(Notification notification) {
    if (!IsInitialized() || scheduled_.size() >= kCapacity) return std::nullopt;
    notification.id = ++lastId_;
    // The upper bound places a notification after those with the same time, so equal times are
    // delivered in the order they were scheduled.
    const auto place = std::ranges::upper_bound(scheduled_, notification.deliveryTime, {}, &Notification::deliveryTime);
    scheduled_.insert(place, std::move(notification));
    changed_ = true;
    return lastId_;
}

void Notifications::Cancel(int id) {
    std::erase_if(scheduled_, [id](const Notification& each) { return each.id == id; });
    changed_ = true;
}

void Notifications::CancelAll() {
    scheduled_.clear();
    changed_ = true;
}

void Notifications::DismissAll() {
    shown_.clear();
    changed_ = true;
}

void Notifications::DeliverDue() {
    const DateTime now = Time::LocalNow();
    while (!scheduled_.empty() && scheduled_.front().deliveryTime <= now) {
        const Notification due = scheduled_.front();
        // Taken off the list before any handler runs, and worked on as a copy, so a handler may
        // schedule or cancel freely. Cancel also marks the state changed, which covers the
        // additions to the shown list below.
        Cancel(due.id);
        // Exactly one hour late is still shown; 61 minutes late expires, unless the notification
        // asks to be shown late.
        if (now - due.deliveryTime > kLatestDelivery && !due.reschedule) {
            expired(due);
            continue;
        }
        // When 64 are on show, the one shown first makes way.
        if (shown_.size() == kCapacity) shown_.erase(shown_.begin());
        shown_.push_back(due);
        delivered(due);
    }
}

void Notifications::Store() {
    Json channels = Json::array();
    for (const NotificationChannel& channel : channels_) {
        channels.push_back({{"id", channel.id}, {"name", channel.name}, {"description", channel.description}});
    }
    const Json record{{"channels", channels}, {"scheduled", Describe(scheduled_)}, {"shown", Describe(shown_)}};
    ReplaceDataFile("notifications.json", record.dump(2, ' ', false, Json::error_handler_t::replace));
}

}  // namespace vantry
