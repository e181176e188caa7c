#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ads/remote_values.h"
#include "platform/ads_sim/simulated_mediation_sdk.h"
#include "platform/clock.h"
#include "platform/engine.h"

namespace convoy {

class AdNetworksManager;

// The parts of the ad layer that live as long as the process: the mediation SDK and the remote values,
// read from the data folder (ads_sdk.json, ads_remote.json).
struct AdsServices {
    AdsServices(const platform::Clock& clock, std::uint64_t seed);

    RemoteValues remote;
    platform::SimulatedMediationSdk sdk;
};

// Builds the ad layer into the scene: the manager with its dispatcher and its units (ads_units.json),
// the dark band behind banners, the caps layer as the current manager, the facade and the loading spinner.
// `adBreakTitle` answers the spinner's title in the player's language.
AdNetworksManager& AddAds(platform::Engine& engine, AdsServices& services,
                          std::function<std::string()> adBreakTitle);

// The application id and the SDK key come from the environment ($CONVOY_ADS_APP_ID, $CONVOY_ADS_SDK_KEY).
std::string AdsSetting(const char* name);

}  // namespace convoy
