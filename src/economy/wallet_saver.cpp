/*
 * Counts real time while the wallet has unsaved changes and writes them once SavePeriod is
 * reached. Further changes do not restart the count, so a steady stream of income cannot postpone
 * the write.
 */
#include "economy/wallet_saver.h"

#include "economy/wallet.h"
#include "platform/engine.h"
#include "platform/services.h"

namespace convoy {

void WalletSaver::update() {
    if (!Wallet::HasUnsaved()) {
        // Also clears time left over when a payment has already saved everything, so the next
        // change gets its full wait.
        waited_ = 0.0;
        return;
    }
    waited_ += engine().time().unscaledDeltaTime();
    if (waited_ < Wallet::SavePeriod) return;
    Wallet::SaveUnsaved();
    waited_ = 0.0;
}

void WalletSaver::onApplicationPause(bool paused) {
    if (!paused) return;
    Wallet::SaveUnsaved();
    waited_ = 0.0;
    // Comes after SaveUnsaved so that the latest balances are in the store when it is saved.
    platform::Prefs().save();
}

}  // namespace convoy
