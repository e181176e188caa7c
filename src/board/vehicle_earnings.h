#pragma once

#include "economy/amount.h"
#include "economy/item_node_data.h"

namespace convoy {

// What a tap on a vehicle pays: a tenth of one cycle's profit with its upgrades, in compact form, never
// less than one coin. No equipment bonus and no multipliers.
Amount TapReward(const ItemNodeData& record, int level_upgrade);

// One cycle's profit with its upgrades, in expanded form, before the equipment bonus and the multipliers.
Amount CycleProfit(const ItemNodeData& record, int level_upgrade);

// Earnings round up to one coin: a cycle or a tap never pays nothing.
Amount AtLeastOneCoin(Amount coins);

}  // namespace convoy
