/*
 * Checks for and launches apps through the platform's list, with store pages as the fallback.
 * Configure() fills one shared set of links that the address methods read, so it has to run before
 * them.
 */
#include "services/app_install_checker.h"

#include "platform/installed_apps.h"
#include "platform/log.h"
#include "services/network_stats_sender.h"

namespace convoy {
namespace {

StoreLinks& Links() {
    static StoreLinks links;
    return links;
}

}  // namespace

void AppInstallChecker::Configure(StoreLinks links) { Links() = std::move(links); }

bool AppInstallChecker::CheckAppInstallation(std::string_view bundleId) {
    return !bundleId.empty() && platform::InstalledAppList().HasLaunchIntent(bundleId);
}

bool AppInstallChecker::Launch(std::string_view bundleId, bool isOpenMarket) {
    // The launch is tried only after the check passes, and a failed launch is treated the same as
    // a missing app.
    const bool launched = CheckAppInstallation(bundleId) && platform::InstalledAppList().Launch(bundleId);
    if (!launched && isOpenMarket) OpenStore(bundleId);
    return launched;
}

std::string AppInstallChecker::StoreUrl(std::string_view bundleId) {
    const StoreLinks& links = Links();
    // A view, not a copy: both possible sources outlive the call.
    const std::string_view id = bundleId.empty() ? std::string_view(links.packageId) : bundleId;
    return links.storeBase + "/store/apps/details?id=" + PercentEncoded(id);
}

void AppInstallChecker::OpenStore(std::string_view bundleId) { OpenAddress(StoreUrl(bundleId)); }

void AppInstallChecker::OpenAddress(std::string_view url) {
    if (Links().open) {
        Links().open(url);
    } else {
        platform::LogDebug("open web address: " + std::string(url));
    }
}

}  // namespace convoy
