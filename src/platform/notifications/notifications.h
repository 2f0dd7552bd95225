#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/time.h"

namespace vantry {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    std::string title;
    std::string body;
    /// The id of its channel.
    std::string group;
    DateTime deliveryTime{};
    std::string smallIcon{};
    std::string largeIcon{};
    std::optional<int> badgeNumber{};
    /// When its moment is missed it is shown late instead of expiring.
    bool reschedule = false;
    /// Given by `Notifications::Schedule`.
    int id = 0;
};

/// The device's local notifications, as a service. The channels, what is scheduled and what has been shown are
/// kept in "notifications.json" in the data folder, written at the end of any frame that changed them.
class Notifications {
public:
    /// The most that can be scheduled, and the most that stay shown.
    static constexpr std::size_t kCapacity = 64;

    Event<const Notification&> delivered;
    /// A notification's moment passed long ago, as when the machine slept through it.
    Event<const Notification&> expired;

    void Initialize(std::vector<NotificationChannel> channels);
    bool IsInitialized() const { return !hook_.IsDisposed(); }

    /// The notification's id, or nothing when the service is not initialised or is full.
    std::optional<int> Schedule(Notification notification);
    void Cancel(int id);
    void CancelAll();
    /// Clears the notifications that have been shown.
    void DismissAll();

    const std::vector<Notification>& Scheduled() const { return scheduled_; }
    const std::vector<Notification>& Shown() const { return shown_; }

private:
    void DeliverDue();
    void Store();

    std::vector<NotificationChannel> channels_;
    std::vector<Notification> scheduled_;
    std::vector<Notification> shown_;
    int lastId_ = 0;
    bool changed_ = false;
    ScopedSubscription hook_;
};

}  // namespace vantry
