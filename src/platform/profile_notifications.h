#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/local_notifications.h"
#include "platform/notification_popup.h"
#include "platform/preference_store.h"

namespace convoy::platform {

// A notification waiting for its time.
struct ScheduledNotification {
    int id = 0;
    std::string title;
    std::string message;
    UtcTime due{};
};

// The desktop's notifications: no system scheduler shows them, so each one waiting is kept in the
// player's profile (title, text and when it is due) and logged, where a tool or a test can read it.
class ProfileNotifications final : public LocalNotificationService {
  public:
    // The store key of the list.
    static constexpr std::string_view Key = "LocalNotifications";

    // The store and the clock must outlive it.
    ProfileNotifications(PreferenceStore& store, const Clock& clock) : store_(store), clock_(clock) {}

    void Schedule(const LocalNotificationRequest& request) override;
    void Cancel(int id) override;

    // What waits, by id. A damaged list reads as empty (and is logged).
    std::vector<ScheduledNotification> Waiting() const;
    // Whole seconds from now until the notification is due (negative once it is past).
    long long SecondsUntil(const ScheduledNotification& notification) const;
    // Shows each notification due by now on the desktop and forgets it; the rest wait.
    void DeliverDue(NotificationPopup& popup);

  private:
    void Write(const std::vector<ScheduledNotification>& waiting);

    PreferenceStore& store_;
    const Clock& clock_;
};

}  // namespace convoy::platform
