#pragma once

#include "core/amount.h"
#include "economy/decimal_text.h"
#include "economy/player_data.h"
#include "economy/wallet.h"
#include "platform/preference_store.h"

namespace convoy::testing {

// A balance in memory, as a load would leave it: the wallet takes it for what the store holds, so nothing
// is written for it until it changes.
inline void HoldCoins(Amount coins) { Wallet::Loaded(coins, Wallet::Coca(), Wallet::Diamonds()); }
inline void HoldCoca(Amount coca) { Wallet::Loaded(Wallet::Coins(), coca, Wallet::Diamonds()); }
inline void HoldDiamonds(int diamonds) { Wallet::Loaded(Wallet::Coins(), Wallet::Coca(), diamonds); }

// The balances written into the store in the stored form (mantissa text, unit and diamonds as ints), then
// the player's save loaded from it.
inline void StoreBalances(platform::PreferenceStore& prefs, Amount coins, Amount coca, int diamonds) {
    prefs.setString(PlayerData::KeyCoins, FormatDecimal(coins.value));
    prefs.setInt(PlayerData::KeyCoinsUnit, coins.unit);
    prefs.setString(PlayerData::KeyCoca, FormatDecimal(coca.value));
    prefs.setInt(PlayerData::KeyCocaUnit, coca.unit);
    prefs.setInt(PlayerData::KeyDiamonds, diamonds);
    PlayerData::Load();
}

}  // namespace convoy::testing
