#pragma once

#include <string_view>

#include "core/amount.h"
#include "core/reward_enums.h"

namespace convoy {

// The coins a prize of `seconds` of income is worth: the current earning rate (at least one coin a
// second) times the seconds, in compact form.
Amount CashForSeconds(int seconds);

// Prize boxes the board had no room for, kept in the store until cells free up. A box won on a full board
// is owed, never lost.
class PendingBoxes {
  public:
    PendingBoxes() = delete;

    static constexpr std::string_view Key = "PlayerPendingPrizeBoxes";

    static int Owed();
    static void Add(int boxes);
    // Drops owed boxes into free cells while there are both; the rest stay owed.
    static void Deliver();
};

// Pays a wheel or bonus prize of that kind and amount: boost seconds through the boost managers, diamonds
// and coins through the wallet (saved at once), boxes onto the board or owed. Every kind is paid or
// kept, so no prize can leave its caller waiting.
void PayPrize(RewardId id, int quantity);

}  // namespace convoy
