/*
 * Keeps one shared pointer to the notification scheduler; each scope swaps in its own and restores
 * the former, so scopes must nest.
 */
#include "platform/local_notifications.h"

#include <utility>

namespace convoy::platform {

namespace {
LocalNotificationService* installed = nullptr;
}  // namespace

LocalNotificationScope::LocalNotificationScope(LocalNotificationService& service)
    : previous_(std::exchange(installed, &service)) {}

LocalNotificationScope::~LocalNotificationScope() { installed = previous_; }

LocalNotificationService* InstalledNotifications() { return installed; }

}  // namespace convoy::platform
