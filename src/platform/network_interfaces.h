#pragma once

#include <optional>
#include <string>
#include <vector>

namespace convoy::platform {

// The names of the machine's network interfaces ("lo", "eth0", "tun0"), as the system lists them, unless
// a test or the driver put a list of its own in place.
std::vector<std::string> NetworkInterfaceNames();
// None: the system's list again.
void SetNetworkInterfaceNames(std::optional<std::vector<std::string>> names);

}  // namespace convoy::platform
