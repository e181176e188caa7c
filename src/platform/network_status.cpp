#include "platform/network_status.h"

#include <atomic>

namespace convoy::platform {
namespace {

// Read by SDK threads as well as the main thread.
std::atomic<bool> reachable{true};

}  // namespace

bool IsNetworkReachable() { return reachable.load(std::memory_order_relaxed); }
void SetNetworkReachable(bool value) { reachable.store(value, std::memory_order_relaxed); }

}  // namespace convoy::platform
