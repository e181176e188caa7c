/*
 * Turns a stored time stamp and an earning rate into the sum offered for the time away, or into no
 * offer.
 */
#include "features/offline_earning.h"

#include <algorithm>
#include <cmath>

#include "economy/amount.h"
#include "economy/player_data.h"
#include "platform/date_time.h"

namespace convoy {

double SecondsAway(std::string_view stamp, platform::UtcTime now) {
    return std::max(0.0, platform::SecondsBetween(PlayerData::StampTime(stamp), now));
}

std::optional<OfflineOffer> ComputeOfflineOffer(const OfflineData& data, Amount rate, double awaySeconds) {
    const double counted = data.GetMaxSeconds(std::floor(std::max(awaySeconds, 0.0)));
    if (counted <= 0.0) return std::nullopt;
    // In the lowest unit, a rate of 0.9 truncates to 0 and earns no offer.
    if (rate.unit <= 0 && std::trunc(rate.value) == 0.0) return std::nullopt;
    // The cast drops the part hour: 7199 seconds look up hour 1.
    const double paid = counted * data.GetPercentProfit(static_cast<int>(counted / 3600.0));
    if (paid <= 0.0) return std::nullopt;
    return OfflineOffer{Times(rate, paid), counted, paid};
}

}  // namespace convoy
