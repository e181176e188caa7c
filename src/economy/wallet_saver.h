#pragma once

#include "platform/application_events.h"
#include "platform/component.h"

namespace convoy {

// Writes the wallet's unsaved balances in one batch at most Wallet::SavePeriod after they changed, counted
// in real time so that a pause (time scale 0) does not hold them back, and at once when the application
// goes to the background or quits. One per game scene.
class WalletSaver : public platform::ComponentOf<WalletSaver>, public platform::ApplicationPauseListener {
  public:
    void onApplicationPause(bool paused) override;

  protected:
    void update() override;

  private:
    double waited_ = 0.0;
};

}  // namespace convoy
