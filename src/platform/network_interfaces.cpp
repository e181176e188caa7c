#include "platform/network_interfaces.h"

#include <net/if.h>

#include <mutex>

namespace convoy::platform {
namespace {

std::mutex overrideMutex;
std::optional<std::vector<std::string>> overrideNames;

#ifdef __EMSCRIPTEN__
// A page cannot see the machine's interfaces, and the C library would ask a netlink socket the browser does
// not have: no names, so a page never sees a VPN.
std::vector<std::string> SystemNames() { return {}; }
#else
std::vector<std::string> SystemNames() {
    std::vector<std::string> names;
    struct if_nameindex* list = ::if_nameindex();
    if (list == nullptr) return names;
    for (const struct if_nameindex* entry = list; entry->if_index != 0 && entry->if_name != nullptr; ++entry)
        names.emplace_back(entry->if_name);
    ::if_freenameindex(list);
    return names;
}
#endif

}  // namespace

std::vector<std::string> NetworkInterfaceNames() {
    {
        const std::scoped_lock lock(overrideMutex);
        if (overrideNames) return *overrideNames;
    }
    return SystemNames();
}

void SetNetworkInterfaceNames(std::optional<std::vector<std::string>> names) {
    const std::scoped_lock lock(overrideMutex);
    overrideNames = std::move(names);
}

}  // namespace convoy::platform
