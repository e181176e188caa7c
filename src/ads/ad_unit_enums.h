#pragma once

#include <string_view>

namespace convoy {

enum class AdUnitType { none = 0, banner = 1, interstitial = 2, rewarded_video = 3 };

enum class LoadStatus { none = 0, loading = 1, loaded = 2, showing = 3, failed = 4 };

std::string_view LoadStatusName(LoadStatus status);
// The format word of the dump and the logs: "banner", "interstitial", "rewarded".
std::string_view AdUnitTypeName(AdUnitType type);

}  // namespace convoy
