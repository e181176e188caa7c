#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace convoy::platform {

// The other apps on the device, as its package manager knows them: whether one can be launched, and
// launching it. The desktop knows the apps of a configured list and launches none of them.
class InstalledApps {
  public:
    virtual ~InstalledApps() = default;
    virtual bool HasLaunchIntent(std::string_view bundleId) const = 0;
    // False when it could not be started.
    virtual bool Launch(std::string_view bundleId) = 0;

  protected:
    InstalledApps() = default;
    InstalledApps(const InstalledApps&) = default;
    InstalledApps& operator=(const InstalledApps&) = default;
};

// The apps named in a list ("com.a.b,com.c.d"), none of which starts on this machine.
class ListedApps final : public InstalledApps {
  public:
    explicit ListedApps(std::string_view commaList);
    bool HasLaunchIntent(std::string_view bundleId) const override;
    bool Launch(std::string_view bundleId) override;

  private:
    std::vector<std::string> apps_;
};

// The list the host installed for its lifetime; without one, no app is installed.
InstalledApps& InstalledAppList();
class InstalledAppsScope {
  public:
    explicit InstalledAppsScope(InstalledApps& apps);
    ~InstalledAppsScope();
    InstalledAppsScope(const InstalledAppsScope&) = delete;
    InstalledAppsScope& operator=(const InstalledAppsScope&) = delete;

  private:
    InstalledApps* previous_;
};

}  // namespace convoy::platform
