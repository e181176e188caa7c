/*
 * Pays out one prize by its kind: PayPrize picks the branch, and each branch ends the call itself.
 * Cash is priced from the current income by CashForSeconds, while boxes are first added to a
 * stored count and then dropped from it. Deliver therefore treats a box just won and one left over
 * from earlier in the same way.
 */
#include "features/prize_payment.h"

#include <algorithm>

#include "board/game_manager.h"
#include "economy/amount.h"
#include "economy/application_manager.h"
#include "economy/earning_manager.h"
#include "economy/game_action_manager.h"
#include "economy/wallet.h"
#include "features/speed_up_manager.h"
#include "platform/log.h"
#include "platform/services.h"
#include "ui/ui_game_manager.h"

namespace convoy {

// The floor is one coin a second: the real profit replaces it only when it is not smaller, and it
// also stands in when there is no EarningManager. With a profit of 0.2 a second, 30 seconds pay 30
// coins, not 6. Negative seconds count as zero.
Amount CashForSeconds(int seconds) {
    Amount rate{1.0, 0};
    if (const EarningManager* earning = EarningManager::Instance()) {
        const Amount earned = earning->RealProfit();
        if (!IsLess(earned, rate)) rate = earned;
    }
    return Times(rate, static_cast<double>(std::max(seconds, 0)));
}

int PendingBoxes::Owed() { return std::max(platform::Prefs().getInt(Key, 0), 0); }

// Adding goes through Owed, so a negative stored count is read as zero first: -3 stored plus 2
// boxes becomes 2.
void PendingBoxes::Add(int boxes) {
    if (boxes > 0) platform::Prefs().setInt(Key, Owed() + boxes);
}

void PendingBoxes::Deliver() {
    int owed = Owed();
    if (owed == 0 || !ApplicationManager::IsGameReady) return;
    GameManager* board = GameManager::Instance();
    if (board == nullptr) return;
    const int before = owed;
    while (owed > 0 && board->IsFreeIndexGrid()) {
        const int free = board->FreeCount();
        board->SetRandomReward();
        // A drop that took no cell would repeat for ever; the box stays owed instead.
        if (board->FreeCount() == free) break;
        --owed;
    }
    // The count is written once, after the loop, and only if a box was dropped. With 3 owed and 2
    // cells free, 1 stays in the store.
    if (owed != before) platform::Prefs().setInt(Key, owed);
}

void PayPrize(RewardId id, int quantity) {
    switch (id) {
        case RewardId::X5RewardCoins:
            if (GameActionManager* effects = GameActionManager::Instance())
                effects->SetMultiRewardCoins(quantity);
            return;
        case RewardId::Diamonds:
            Wallet::Credit(CurrencyId::Diamonds, {static_cast<double>(quantity), 0}, SaveRule::AtOnce);
            if (UIGameManager* hud = UIGameManager::Instance()) hud->FxShakeDiamonds();
            return;
        case RewardId::SpeedUp:
            if (SpeedUpManager* speedUp = SpeedUpManager::Instance()) speedUp->AddSpeedUP(quantity);
            return;
        case RewardId::Box:
            // Stored before the attempt to deliver, because Deliver returns early while the game
            // is not ready or has no board.
            PendingBoxes::Add(quantity);
            PendingBoxes::Deliver();
            return;
        case RewardId::Cash: {
            const Amount coins = CashForSeconds(quantity);
            Wallet::Credit(CurrencyId::Cash, coins, SaveRule::AtOnce);
            GameActionManager* effects = GameActionManager::Instance();
            UIGameManager* hud = UIGameManager::Instance();
            if (effects != nullptr && hud != nullptr)
                effects->InstanceFxCoinsCredited({}, hud->GetPositionHubCoins(), coins);
            return;
        }
    }
    // Reached only by a value outside the cases above, as each of them returns.
    platform::LogError("a prize of an unknown kind pays nothing");
}

}  // namespace convoy
