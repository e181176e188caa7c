#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/asset_caches.h"
#include "platform/device_settings.h"
#include "platform/profile.h"

namespace convoy {

class IMessages;
class Unit;

// The player level table as the application manager reads it: the experience needed to leave a level
// (−1 for a level the table lacks) and the highest level.
struct PlayerLevelTable {
    std::function<int(int level)> GetExpWithLevel;
    std::function<int()> GetMaxLevel;
};

// Everything the application manager reaches outside the scene. The host fills it in; a missing piece
// falls back to a logged no-op, so a scene can run without the parts that are not built yet.
struct ApplicationOutlets {
    const Unit* units = nullptr;  // required: the suffixes of the balance texts
    IMessages* messages = nullptr;
    PlayerLevelTable levels;
    platform::AssetCaches* caches = nullptr;
    platform::DeviceSettings* device = nullptr;
    std::string storeUrl;
    std::function<void(std::string_view url)> openUrl;
    // Asks the ad layer for the banner: forced at start, not forced on resume and when a dialog opens.
    std::function<void(bool isForced)> showBanner;
    // The retention notifications: scheduled when the game goes to the background, cancelled on return.
    std::function<void()> scheduleRetention;
    std::function<void()> cancelRetention;
};

// The store page of the game: $CONVOY_STORE_URL when set and not empty, else the shipped link.
std::string ResolveStoreUrl(const platform::EnvironmentLookup& environment);

}  // namespace convoy
