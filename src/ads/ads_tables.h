#pragma once

#include <filesystem>

#include "ads/ads_settings.h"
#include "platform/ads_sim/simulated_mediation_sdk.h"

namespace convoy {

class RemoteValues;

// The ad units of the game (ads_units.json): one default unit per format, custom units by name.
// A broken file throws DataTableError naming the file and the field.
AdsSettings LoadAdsSettings(const std::filesystem::path& file);
// The ad units the simulated network serves and how well (ads_sdk.json).
platform::SimulatedSdkSettings LoadSimulatedSdk(const std::filesystem::path& file);
// The local defaults of the remote values (ads_remote.json), laid into `values`.
void LoadRemoteDefaults(const std::filesystem::path& file, RemoteValues& values);

}  // namespace convoy
