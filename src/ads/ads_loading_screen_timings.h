#pragma once

#include <cmath>
#include <string>

namespace convoy {

class RemoteValues;

// One spinner timing that remote configuration may override.
struct AdsLoadingScreenRemoteTiming {
    std::string RemoteKeyDefault;
    float timing = 2.5f;
    bool isRemote = false;
    std::string keyRemote;

    float Timing(const RemoteValues* remote) const;
};

// How long the ad-break countdown runs and the number it starts from.
struct AdsLoadingScreenTimings {
    AdsLoadingScreenRemoteTiming timeToShow{"ads_break_time", 2.5f, false, {}};
    AdsLoadingScreenRemoteTiming startingCountTiming{"ads_break_count", 3.0f, false, {}};

    int startingCount(const RemoteValues* remote) const {
        return static_cast<int>(std::lround(startingCountTiming.Timing(remote)));
    }
};

}  // namespace convoy
