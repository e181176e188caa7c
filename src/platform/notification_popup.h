#pragma once

#include <string_view>

namespace convoy::platform {

// Shows a notification on the desktop now, outside the game's window (the game may be minimised).
class NotificationPopup {
  public:
    virtual ~NotificationPopup() = default;
    virtual void Show(std::string_view title, std::string_view text) = 0;

  protected:
    NotificationPopup() = default;
    NotificationPopup(const NotificationPopup&) = default;
    NotificationPopup& operator=(const NotificationPopup&) = default;
};

}  // namespace convoy::platform
