#include "economy/application_manager.h"
#include "economy/wallet.h"

namespace convoy {

bool ApplicationManager::IsMinusCurrency(double value, int unit, CurrencyEnums::CurrencyId id) {
    using enum CurrencyEnums::CurrencyId;
    // Ads: the caller shows a rewarded video instead. Diamonds are priced in whole units.
    if (id == Ads) return true;
    return Wallet::Pay(id, {value, id == Diamonds ? 0 : unit});
}

}  // namespace convoy
