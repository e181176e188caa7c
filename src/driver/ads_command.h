#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "ads/ads_scene.h"

namespace convoy::driver {

// What is wrong with the words after "ads", or nothing:
//   ads fill interstitial|rewarded|banner on|off   the simulated network fills that format or not
//   ads net on|off                                  the device's network
//   ads watch | ads skip | ads close                watch the showing ad to its end / close it now / press
//                                                   its close button (refused while the button is not up)
std::optional<std::string> AdsCommandProblem(std::string_view words);

// Runs a checked "ads" command; answers a problem when it cannot be done now.
std::optional<std::string> RunAdsCommand(AdsServices& ads, std::string_view words);

// The dump's "ads" section: {"initialized", "units": {name: {"state", "shows", "clicks", "rewards"}},
// "interval": {"first", "normal", "sinceLast"}, "caps": {key: count}, "showing": format or null}.
nlohmann::ordered_json AdsState(const AdsServices& ads);

}  // namespace convoy::driver
