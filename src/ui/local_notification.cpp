/*
 * Schedules two reminders through the installed notification service and cancels them again.
 * Scheduling stops early when notifications are off, no service is installed or a text is empty,
 * so either both reminders are requested or neither is. The two share one title and message and
 * differ only in id and delay. The fixed ids are what lets the cancelling side find them without
 * any stored state.
 */
#include "ui/local_notification.h"

#include "core/application_language.h"
#include "core/contains.h"
#include "platform/date_time.h"
#include "platform/local_notifications.h"
#include "platform/log.h"
#include "platform/services.h"

namespace convoy {
namespace {

constexpr platform::Color kBackground{255, 68, 68, 255};

platform::LocalNotificationRequest Reminder(int id, double delaySeconds, const std::string& title,
                                            const std::string& message) {
    platform::LocalNotificationRequest request;
    request.id = id;
    request.delaySeconds = delaySeconds;
    request.title = title;
    request.message = message;
    request.background = kBackground;
    request.largeIcon = "notify_icon_big";
    request.soundName = "notification_sound";
    request.channel = "default";
    return request;
}

}  // namespace

void LocalNotification::EnableRetentionNotification(platform::Random& texts) {
    platform::LogDebug("[Local-Notification] Start Register the local retention notification!");
    if (!Contains::IsNotificationOn()) return;
    platform::LocalNotificationService* service = platform::InstalledNotifications();
    if (service == nullptr) return;
    const platform::Clock& clock = platform::GameClock();
    const platform::UtcTime now = clock.utcNow();
    // The day ends by the player's local time, hence the UTC offset taken for this same moment.
    const double toDayEnd = platform::SecondsToDayEnd(now, clock.utcOffset(now));
    // Message first, then title: the stream is always read in this order.
    const std::string message = ApplicationLanguage::GetRandomDescriptionNotification(texts);
    const std::string title = ApplicationLanguage::GetRandomTitleNotification(texts);
    if (message.empty() || title.empty()) return;
    // Remote configuration may have moved the hour after midnight at which the first one comes.
    const double first = toDayEnd + Contains::time_to_push;
    // With 7200 s left in the day and time_to_push at 28800, the first comes after 36000 s and the
    // second after 36000 + 172800 = 208800 s.
    service->Schedule(Reminder(FirstId, first, title, message));
    service->Schedule(Reminder(SecondId, first + SecondsBetweenReminders, title, message));
}

// The player's notification setting is not asked here, so reminders scheduled before it was
// switched off are cancelled too.
void LocalNotification::DisableRetentionNotification() {
    platform::LocalNotificationService* service = platform::InstalledNotifications();
    if (service == nullptr) return;
    service->Cancel(FirstId);
    service->Cancel(SecondId);
}

}  // namespace convoy
