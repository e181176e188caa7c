/*
 * Loads the long-lived ad services from the data folder and assembles the ad objects in the scene.
 * AdsServices must exist first and outlive the scene objects, because AddAds passes its SDK and
 * remote values on to them. The manager is created before the layers that work on top of it.
 */
#include "ads/ads_scene.h"

#include <cstdlib>

#include "ads/ad_networks_manager.h"
#include "ads/ad_networks_manager_cap.h"
#include "ads/ad_networks_manager_score.h"
#include "ads/ads_tables.h"
#include "ads/all_in_one_main_thread_dispatcher.h"
#include "ads/banner_overlay.h"
#include "ads/loading_screen_layout.h"
#include "core/data_table.h"

namespace convoy {

AdsServices::AdsServices(const platform::Clock& clock, std::uint64_t seed)
    : sdk(LoadSimulatedSdk(DataDirectory() / "ads_sdk.json"), clock, seed) {
    // The constructor body can fill remote because members are already constructed by then.
    LoadRemoteDefaults(DataDirectory() / "ads_remote.json", remote);
    // The local defaults stand in for fetched values until remote configuration fills them.
    remote.MarkUpdated();
}

std::string AdsSetting(const char* name) {
    // getenv answers null for an unset variable, and a std::string can't be built from null. Unset
    // and empty variables therefore look the same to the caller.
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

AdNetworksManager& AddAds(platform::Engine& engine, AdsServices& services,
                          std::function<std::string()> adBreakTitle) {
    platform::SceneObject& managerObject = engine.createObject("AdNetworksManager");
    managerObject.addComponent<AllInOneMainThreadDispatcher>();
    auto& manager = managerObject.addComponent<AdNetworksManager>(
        LoadAdsSettings(DataDirectory() / "ads_units.json"), services.sdk, services.remote);
    manager.googleAppId = AdsSetting("CONVOY_ADS_APP_ID");
    manager.sdkKey = AdsSetting("CONVOY_ADS_SDK_KEY");
    AddBannerOverlay(engine, manager);
    engine.createObject("AdNetworksManagerCap").addComponent<AdNetworksManagerCap>(true);
    engine.createObject("AdNetworksManagerScore").addComponent<AdNetworksManagerScore>();
    AddLoadingScreenPopup(engine, &services.remote, std::move(adBreakTitle));
    return manager;
}

}  // namespace convoy
