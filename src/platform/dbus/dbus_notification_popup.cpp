/*
 * Shows desktop notifications by calling the notification service over the user's session bus.
 * Connect opens the bus and passes the connection to the new object, which owns it until its
 * destructor. Show makes one call that waits for the reply; a failure is only logged, so the
 * caller learns nothing of it.
 */
#include "platform/dbus/dbus_notification_popup.h"

#include <systemd/sd-bus.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/log.h"

namespace convoy::platform::dbus {
namespace {

const LogChannel kLog{"### [LocalNotification]: "};

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kApplication = "Convoy";
// Let the desktop decide how long it stays up.
constexpr std::int32_t kDesktopTimeout = -1;

}  // namespace

std::unique_ptr<DbusNotificationPopup> DbusNotificationPopup::Connect() {
    sd_bus* bus = nullptr;
    // sd-bus reports failure as a negative errno value, hence the changed sign for strerror.
    if (const int failed = sd_bus_open_user(&bus); failed < 0) {
        kLog.Debug(std::string("no session bus, desktop notifications are off: ") + std::strerror(-failed));
        return nullptr;
    }
    return std::unique_ptr<DbusNotificationPopup>(new DbusNotificationPopup(bus));
}

DbusNotificationPopup::~DbusNotificationPopup() { sd_bus_flush_close_unref(bus_); }

void DbusNotificationPopup::Show(std::string_view title, std::string_view text) {
    // sd-bus takes null-terminated strings, which a string_view does not promise.
    const std::string summary(title);
    const std::string body(text);
    sd_bus_error error{};  // SD_BUS_ERROR_NULL without its C compound literal
    // In the argument list below, the id 0 asks for a new notification instead of replacing one,
    // and the two plain zeros are the element counts of the empty actions and hints.
    sd_bus_message* reply = nullptr;
    // Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout)
    const int failed = sd_bus_call_method(bus_, kService, kPath, kService, "Notify", &error, &reply,
                                          "susssasa{sv}i", kApplication, std::uint32_t{0}, "",
                                          summary.c_str(), body.c_str(), 0, 0, kDesktopTimeout);
    if (failed < 0) {
        kLog.Warning(std::string("the desktop did not take the notification: ") +
                     (error.message != nullptr ? error.message : std::strerror(-failed)));
    }
    // Reached after success and failure alike; both calls accept values that were never filled.
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
}

}  // namespace convoy::platform::dbus
