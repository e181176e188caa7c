#pragma once

#include <memory>

#include "platform/notification_popup.h"

struct sd_bus;

namespace convoy::platform::dbus {

// The freedesktop notification service, reached over the user's session bus.
class DbusNotificationPopup final : public NotificationPopup {
  public:
    // None without a session bus (no desktop session, a container, a test): notifications then only wait
    // in the profile.
    static std::unique_ptr<DbusNotificationPopup> Connect();
    ~DbusNotificationPopup() override;
    DbusNotificationPopup(const DbusNotificationPopup&) = delete;
    DbusNotificationPopup& operator=(const DbusNotificationPopup&) = delete;

    // A bus without the service (no notification daemon running) logs a warning and shows nothing.
    void Show(std::string_view title, std::string_view text) override;

  private:
    explicit DbusNotificationPopup(sd_bus* bus) : bus_(bus) {}

    sd_bus* bus_;
};

}  // namespace convoy::platform::dbus
