/*
 * Answers which apps count as installed from a comma-separated list, and keeps a shared pointer to
 * the list in use. A scope replaces that pointer and restores the former one, so scopes must end
 * in reverse order.
 */
#include "platform/installed_apps.h"

#include <algorithm>

namespace convoy::platform {
namespace {

ListedApps noApps{""};
InstalledApps* installed = &noApps;

}  // namespace

ListedApps::ListedApps(std::string_view commaList) {
    while (!commaList.empty()) {
        const auto comma = commaList.find(',');
        std::string_view item = commaList.substr(0, comma);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        // Blank items are dropped: "com.a.b, ,com.c.d" gives two apps.
        if (!item.empty()) apps_.emplace_back(item);
        if (comma == std::string_view::npos) break;
        commaList.remove_prefix(comma + 1);
    }
}

// The match is exact and case-sensitive.
bool ListedApps::HasLaunchIntent(std::string_view bundleId) const {
    return std::find(apps_.begin(), apps_.end(), bundleId) != apps_.end();
}

bool ListedApps::Launch(std::string_view /*bundleId*/) { return false; }

InstalledApps& InstalledAppList() { return *installed; }

InstalledAppsScope::InstalledAppsScope(InstalledApps& apps) : previous_(installed) { installed = &apps; }

InstalledAppsScope::~InstalledAppsScope() { installed = previous_; }

}  // namespace convoy::platform
