/*
 * Keeps the player's balances in memory next to a copy of what the store holds; the difference
 * between the two is what still has to be written. A change updates the held balance first, is
 * then saved at once or left for a later SaveUnsaved, and is posted last, so listeners that read
 * the wallet see the new balance. Loaded has to run before changes are made, since it replaces
 * both copies.
 */
#include "economy/wallet.h"

#include <cmath>
#include <string_view>

#include "core/action_manager_extension.h"
#include "core/player_data_keys.h"
#include "economy/amount.h"
#include "economy/decimal_text.h"
#include "platform/preference_store.h"
#include "platform/services.h"

namespace convoy {
namespace {

struct Balances {
    Amount coins;
    Amount coca;
    int diamonds = 0;

    // Compares the mantissas exactly, so even the smallest change counts as unsaved.
    friend bool operator==(const Balances&, const Balances&) = default;
};

// What the player holds, and what the store holds for it.
Balances held;
// Brought up to date only by SaveUnsaved and Loaded; setting it without writing the keys would
// hide a change from HasUnsaved.
Balances stored;

bool Holds(CurrencyId id) {
    return id == CurrencyId::Cash || id == CurrencyId::Coca || id == CurrencyId::Diamonds;
}

// Cuts toward zero after the unit has been worked into the value, so 2.9 diamonds count as 2.
int Whole(Amount amount) { return static_cast<int>(std::trunc(Expanded(amount).value)); }

void Post(CurrencyId id) {
    switch (id) {
        case CurrencyId::Cash:
            ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUICoins,
                                                    held.coins);
            break;
        case CurrencyId::Coca:
            ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUICoca, held.coca);
            break;
        case CurrencyId::Diamonds:
            ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUIDiamonds,
                                                    held.diamonds);
            break;
        default:
            break;
    }
}

// Does not check that the balance is large enough. Pay and Exchange call Covers before they
// subtract.
void Change(CurrencyId id, Amount by, bool add) {
    switch (id) {
        case CurrencyId::Cash:
            held.coins = add ? Add(held.coins, by) : Minus(held.coins, by);
            break;
        case CurrencyId::Coca:
            held.coca = add ? Add(held.coca, by) : Minus(held.coca, by);
            break;
        case CurrencyId::Diamonds:
            held.diamonds += add ? Whole(by) : -Whole(by);
            break;
        default:
            break;
    }
}

// Writes only the half that changed: going from 1.5 to 2 within the same unit touches the value
// key alone. Both halves belong together, so it must be called inside a batch.
void WriteAmount(platform::PreferenceStore& prefs, Amount now, Amount& written, std::string_view valueKey,
                 std::string_view unitKey) {
    if (now.value != written.value) prefs.setString(valueKey, FormatDecimal(now.value));
    if (now.unit != written.unit) prefs.setInt(unitKey, now.unit);
    written = now;
}

}  // namespace

Amount Wallet::Coins() { return held.coins; }
Amount Wallet::Coca() { return held.coca; }
int Wallet::Diamonds() { return held.diamonds; }

Amount Wallet::Balance(CurrencyId id) {
    switch (id) {
        case CurrencyId::Cash:
            return held.coins;
        case CurrencyId::Coca:
            return held.coca;
        case CurrencyId::Diamonds:
            // Unit 0 marks a plain number, so diamonds can be compared with a price like the other
            // balances.
            return {static_cast<double>(held.diamonds), 0};
        default:
            return {};
    }
}

// The Holds test matters for a price of zero: Balance gives zero for a currency the wallet does
// not hold, which would otherwise cover it.
bool Wallet::Covers(CurrencyId id, Amount price) { return Holds(id) && !IsLess(Balance(id), price); }

void Wallet::Credit(CurrencyId id, Amount amount, SaveRule rule) {
    if (!Holds(id)) return;
    Change(id, amount, true);
    // With SaveRule::Soon the change stays in memory until the next SaveUnsaved, whoever calls it;
    // the refresh is posted either way.
    if (rule == SaveRule::AtOnce) SaveUnsaved();
    Post(id);
}

bool Wallet::Pay(CurrencyId id, Amount price) {
    if (!Covers(id, price)) return false;
    Change(id, price, false);
    // A purchase is never left for a later batch: a kill right after it must not give it back.
    SaveUnsaved();
    Post(id);
    return true;
}

bool Wallet::Exchange(CurrencyId payWith, Amount price, CurrencyId buy, Amount bought) {
    // The bought currency is checked before anything is taken, so the player never pays for
    // something the wallet cannot hold.
    if (!Holds(buy) || !Covers(payWith, price)) return false;
    Change(payWith, price, false);
    Change(buy, bought, true);
    // Runs after both changes so that they share one batch; saving between them could store the
    // payment without the purchase.
    SaveUnsaved();
    Post(payWith);
    Post(buy);
    return true;
}

bool Wallet::HasUnsaved() { return held != stored; }

void Wallet::SaveUnsaved() {
    if (!HasUnsaved()) return;
    platform::PreferenceStore& prefs = platform::Prefs();
    // One batch: a kill part-way never pairs a new mantissa with an old unit.
    const platform::PreferenceBatch batch(prefs);
    WriteAmount(prefs, held.coins, stored.coins, PlayerDataKeys::KeyCoins, PlayerDataKeys::KeyCoinsUnit);
    WriteAmount(prefs, held.coca, stored.coca, PlayerDataKeys::KeyCoca, PlayerDataKeys::KeyCocaUnit);
    if (held.diamonds != stored.diamonds) prefs.setInt(PlayerDataKeys::KeyDiamonds, held.diamonds);
    stored.diamonds = held.diamonds;
}

void Wallet::Loaded(Amount coins, Amount coca, int diamonds) {
    // Both copies start equal, so a fresh load has nothing unsaved.
    held = {coins, coca, diamonds};
    stored = held;
}

}  // namespace convoy
