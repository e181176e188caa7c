#include "board/vehicle_earnings.h"

#include <cmath>

#include "core/game_config.h"

namespace convoy {
namespace {

// The profit grows by the upgrade factor per upgrade, applied to the expanded form in single precision.
Amount Upgraded(float profit, int unit, const ItemNodeData& record, int level_upgrade) {
    Amount upgraded = Expanded({profit, unit});
    upgraded.value *= std::pow(record.ProfitPerUpgradeCoefficient, static_cast<float>(level_upgrade));
    return upgraded;
}

}  // namespace

Amount AtLeastOneCoin(Amount coins) {
    if (coins.unit == 0 && coins.value < 1.0) coins.value = 1.0;
    return coins;
}

Amount TapReward(const ItemNodeData& record, int level_upgrade) {
    const float share = record.ProfitPerSec * record.PerCircleTime * GameConfig::PercentCoinEarnFromHitItem;
    return AtLeastOneCoin(Compact(Upgraded(share, record.ProfitPerSecUnit, record, level_upgrade)));
}

Amount CycleProfit(const ItemNodeData& record, int level_upgrade) {
    return Upgraded(record.ProfitPerSec * record.PerCircleTime, record.ProfitPerSecUnit, record,
                    level_upgrade);
}

}  // namespace convoy
