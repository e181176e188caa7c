#pragma once

#include <functional>

#include "services/publisher_settings.h"

namespace convoy::platform {
class Engine;
}  // namespace convoy::platform

namespace convoy {

class AdNetworksManager;
struct AdsServices;

// The consent component and its dialog, the analytics services (analytics, stats with the advertising
// id), remote configuration and the manager of the remote values the application reads, with the update
// prompt, the native dialog queue, the rate-us flow and the social login. The key table is read from the
// data folder (a broken one throws DataTableError).
void AddPublisherServices(platform::Engine& engine, const PublisherSettings& settings);

// The publisher layer's screens that cover everything else: the VPN check's veil, then the native
// dialogs over it (they must answer while the game is blocked). Build them last. `quitApp` ends the game.
void AddPublisherOverlays(platform::Engine& engine, const PublisherSettings& settings,
                          std::function<void()> quitApp);

// The ad layer hears the publisher layer: remote values and consent answers, the start-up chain behind
// the VPN check and consent, and the shows reported to the stats server.
void ConnectPublisherToAds(platform::Engine& engine, AdsServices& ads, AdNetworksManager& manager,
                           const PublisherSettings& settings);

}  // namespace convoy
