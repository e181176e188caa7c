#pragma once

#include "core/amount.h"
#include "core/currency_enums.h"

namespace convoy {

// How soon a balance change reaches the store.
enum class SaveRule {
    // Written before the call returns: payments and one-off rewards.
    AtOnce,
    // Marked unsaved and written with the next batch, at most SavePeriod later: streams of income.
    Soon,
};

// The one door every balance goes through. It holds the coin, coca and diamond balances, writes them to
// their stored keys (the mantissa as text, the unit as an int, diamonds as an int) and posts each change on
// the bus with the new balance: RefreshUICoins and RefreshUICoca carry the Amount, RefreshUIDiamonds the
// int. Diamonds are whole: the fractional part of an amount of diamonds is dropped.
//
// Main thread only. The balances live as long as the process, like the rest of the player's state; Load
// replaces them.
class Wallet {
  public:
    Wallet() = delete;

    // Unsaved changes wait at most this long (seconds of real time) for their batch. Well under a second,
    // so a game killed a second after the last coin has already written it.
    static constexpr double SavePeriod = 0.5;

    static Amount Coins();
    static Amount Coca();
    static int Diamonds();
    // The balance of Cash, Coca or Diamonds; zero for the others.
    static Amount Balance(CurrencyId id);
    // Whether the balance is at least the price, by magnitude.
    static bool Covers(CurrencyId id, Amount price);

    // Adds to Cash, Coca or Diamonds (anything else is ignored) and posts the refresh.
    static void Credit(CurrencyId id, Amount amount, SaveRule rule);
    // Takes the price when the balance covers it, writes at once and posts the refresh; false and no change
    // when it does not (or for a currency the wallet does not hold).
    static bool Pay(CurrencyId id, Amount price);
    // Pays `price` in one currency for `bought` in another, both written in one batch; false when the price
    // is not covered.
    static bool Exchange(CurrencyId payWith, Amount price, CurrencyId buy, Amount bought);

    // Whether a balance differs from what its keys hold.
    static bool HasUnsaved();
    // Writes every balance that differs from its keys, exactly, as one batch.
    static void SaveUnsaved();

    // The balances as the store now holds them (the player's save has just been read).
    static void Loaded(Amount coins, Amount coca, int diamonds);
};

}  // namespace convoy
