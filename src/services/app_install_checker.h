#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace convoy {

// Where store pages live and how one is opened; the host sets them at start.
struct StoreLinks {
    std::string storeBase;  // the store's web address, without the trailing "/"
    std::string packageId;  // the game's own
    std::function<void(std::string_view url)> open;
};

// Whether another app is on the device, launching it, and its store page, through the platform's
// installed app list. Platform failures count as not installed.
class AppInstallChecker {
  public:
    static void Configure(StoreLinks links);

    static bool CheckAppInstallation(std::string_view bundleId);
    // True when the app was started; otherwise, with `isOpenMarket`, its store page opens.
    static bool Launch(std::string_view bundleId, bool isOpenMarket);
    // An empty id is the game's own.
    static void OpenStore(std::string_view bundleId);
    // The store's address + "/store/apps/details?id=" + the id (the game's own when empty).
    static std::string StoreUrl(std::string_view bundleId);
    // Opens a web address the way the host set (the desktop's browser), or logs it.
    static void OpenAddress(std::string_view url);
};

}  // namespace convoy
