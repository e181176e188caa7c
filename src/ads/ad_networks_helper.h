#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/routine.h"

namespace convoy {

class AdNetworksManager;
class RemoteValues;

namespace platform {
class SceneObject;
}

// The manager's small tools: network checks, delayed calls on its routines, remote lookups.
class AdNetworksHelper {
  public:
    AdNetworksHelper(AdNetworksManager& manager, const RemoteValues& remote)
        : manager_(manager), remote_(remote) {}

    static bool isInternetConnectionAvailable();
    // Checks at once, then every 5 game seconds; calls `action` at the first check that finds the network.
    platform::RoutineHandle WaitInternetConnection(std::function<void()> action);
    // After `delay` real seconds.
    platform::RoutineHandle ActionDelayed(std::function<void()> action, double delay);
    // A second when the units were initialised less than a second ago, otherwise almost at once.
    platform::RoutineHandle ActionDelayedMaxDepends(std::function<void()> action);
    float GetRemote(std::string_view key, float defValue) const;
    int GetRemote(std::string_view key, int defValue) const;
    std::string GetRemote(std::string_view key, std::string_view defValue) const;
    bool IsRemoteUpdated() const;
    // The scene object carrying a live component whose class is named `typeName`; none when there is none.
    static platform::SceneObject* FindSceneObjectOfType(std::string_view typeName);

    static constexpr double kNetworkCheckSeconds = 5.0;

  private:
    AdNetworksManager& manager_;
    const RemoteValues& remote_;
};

}  // namespace convoy
