#pragma once

#include <string>
#include <vector>

#include "platform/render/geometry.h"

namespace convoy::platform {

// One notification for the device to show later, whether or not the game still runs.
struct LocalNotificationRequest {
    int id = 0;
    double delaySeconds = 0.0;
    std::string title;
    std::string message;
    Color background{};
    bool sound = true;
    bool vibration = true;
    bool lights = true;
    std::string largeIcon;
    std::string soundName;
    std::string channel;
    std::vector<std::string> actions;
};

// The device's scheduler of local notifications. Scheduling an id that is already waiting replaces it;
// cancelling an id that is not waiting does nothing.
class LocalNotificationService {
  public:
    virtual ~LocalNotificationService() = default;
    virtual void Schedule(const LocalNotificationRequest& request) = 0;
    virtual void Cancel(int id) = 0;

  protected:
    LocalNotificationService() = default;
    LocalNotificationService(const LocalNotificationService&) = default;
    LocalNotificationService& operator=(const LocalNotificationService&) = default;
};

// The scheduler the host lends the game for as long as the scope lives.
class LocalNotificationScope {
  public:
    explicit LocalNotificationScope(LocalNotificationService& service);
    ~LocalNotificationScope();
    LocalNotificationScope(const LocalNotificationScope&) = delete;
    LocalNotificationScope& operator=(const LocalNotificationScope&) = delete;

  private:
    LocalNotificationService* previous_;
};

// The installed scheduler, or none when the host gave the game none.
LocalNotificationService* InstalledNotifications();

}  // namespace convoy::platform
