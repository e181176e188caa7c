/*
 * Holds the steps boost panels share: a one-second countdown for their timers, opening and closing
 * as the registered dialog, and a purchase that ties payment and reward together.
 */
#include "features/boost_dialog.h"

#include <vector>

#include "economy/application_manager.h"
#include "economy/board_touch.h"
#include "economy/wallet.h"
#include "platform/preference_store.h"
#include "platform/services.h"

namespace convoy {

platform::Routine CountDownEverySecond(std::initializer_list<BoostTimer*> timers,
                                       std::function<void()> onSecond,
                                       std::function<void(BoostTimer&)> onEnd) {
    // A braced list's array ends with the caller's statement, so the loop works from its own copy
    // of the pointers. The timers themselves must outlive the routine.
    const std::vector<BoostTimer*> counted(timers);
    while (true) {
        co_await platform::WaitForSeconds{1.0f};
        for (BoostTimer* timer : counted) {
            if (timer->Tick()) onEnd(*timer);
        }
        // Runs after the ended timers were reported, so it sees the state that onEnd left.
        onSecond();
    }
}

void OpenBoostDialog(IDialog& dialog, UIBoostPanel* view, const BoostPanelTexts& texts) {
    ApplicationManager* app = ApplicationManager::Instance();
    // Comes before the board's touch is switched off, since a dialog displaced by this one may
    // switch it on again as it closes.
    if (app != nullptr && app->OpenDialog() != &dialog) app->SetDialog(&dialog);
    if (view != nullptr) view->Show(texts);
    SetBoardTouchReady(false);
}

void CloseBoostDialog(IDialog& dialog, UIBoostPanel* view) {
    if (ApplicationManager* app = ApplicationManager::Instance()) {
        if (app->OpenDialog() == &dialog) app->UnSetDialog(&dialog);
    }
    if (view != nullptr) view->Hide();
    SetBoardTouchReady(true);
}

bool PayDiamondsThen(int diamonds, const std::function<void()>& reward) {
    const platform::PreferenceBatch batch(platform::Prefs());
    if (!Wallet::Pay(CurrencyId::Diamonds, {static_cast<double>(diamonds), 0})) {
        if (ApplicationManager* app = ApplicationManager::Instance())
            app->AlertNotEnoughCurrency(CurrencyId::Diamonds);
        return false;
    }
    reward();
    return true;
}

}  // namespace convoy
