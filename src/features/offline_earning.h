#pragma once

#include <optional>
#include <string_view>

#include "core/amount.h"
#include "features/offline_data.h"
#include "platform/clock.h"

namespace convoy {

// What the time away is worth: the sum and the seconds of earnings it stands for.
struct OfflineOffer {
    Amount sum;
    double awaySeconds;  // the time away that counts, capped by the longest bracket
    double paidSeconds;  // awaySeconds at the bracket's share
};

// The seconds since the stamp, never below zero.
double SecondsAway(std::string_view stamp, platform::UtcTime now);

// The offer for that long away at that earning rate; none when nothing counts (no time away, or a rate
// below one coin a second).
std::optional<OfflineOffer> ComputeOfflineOffer(const OfflineData& data, Amount rate, double awaySeconds);

}  // namespace convoy
