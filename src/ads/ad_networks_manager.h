#pragma once

#include "ads/i_adnetworks_manager.h"
#include "platform/component.h"

namespace convoy {

// Where the game finds the ad manager in force. A scene component that implements IAdnetworksManager
// registers itself; without one, the game talks to a built-in manager that has no ads to show, so every
// rewarded offer ends in the no-ads notice and no interstitial ever shows.
class AdNetworksManager {
  public:
    AdNetworksManager() = delete;

    // The registered manager, or the built-in one when none is registered (or it was destroyed).
    static IAdnetworksManager& Current();
    // The first registration wins; a second one is refused with an error line. Answers whether it took.
    // `manager` must be a component of the running engine.
    static bool SetCurrentManager(IAdnetworksManager& manager);
    // The manager that answers "not ready" to everything.
    static IAdnetworksManager& Unavailable();
};

}  // namespace convoy
