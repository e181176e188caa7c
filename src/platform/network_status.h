#pragma once

namespace convoy::platform {

// Whether the device reports some network reachability. Desktop builds are always online unless a test
// or the driver switches the network off.
bool IsNetworkReachable();
void SetNetworkReachable(bool reachable);

}  // namespace convoy::platform
