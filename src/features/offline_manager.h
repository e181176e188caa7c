#pragma once

#include <optional>

#include "core/i_dialog.h"
#include "core/singleton.h"
#include "features/offline_data.h"
#include "features/offline_earning.h"
#include "features/ui_offline_manager.h"
#include "platform/application_events.h"
#include "platform/object_ref.h"
#include "platform/routine.h"

namespace convoy {

// Pays the player for the time away: when the game has started, and when it comes back from the
// background, it offers the earnings since the last-online stamp in the welcome-back dialog. The stamp is
// written at pause and quit and every few seconds while the game runs. Collecting
// credits the coins and moves the stamp in one store batch, so a kill leaves either the offer or the paid
// sum, never both and never neither.
class OfflineManager final : public Singleton<OfflineManager>,
                             public IDialog,
                             public platform::ApplicationPauseListener {
  public:
    // Less time away than this is not worth a dialog.
    static constexpr double MinAwaySeconds = 60.0;
    // How often the last-online stamp follows the running game, in game seconds.
    static constexpr float StampInterval = 5.0f;

    OfflineManager(OfflineData data, platform::ObjectRef<UIOfflineManager> view)
        : offlineData_(std::move(data)), view_(std::move(view)) {}

    // Offers the earnings of the time away at this earning rate (the boosted one), or nothing.
    void EnableOfflineProfit(double profitPerSec, int profitUnit);
    // The same for time away that ended at `cameBack`.
    void EnableOfflineProfit(double profitPerSec, int profitUnit, platform::UtcTime cameBack);

    // Collects the plain sum; the dialog's collect button.
    void DisableOfflineManager();
    // The sum times the video's multiplier once a video was watched to the end.
    void WatchAdsForX7();
    // The sum times the diamonds' multiplier for their price, paid in the same batch.
    void InteractUseDiamonds();

    // IDialog: opening shows the pending offer; closing by another dialog collects it.
    void EnableHud() override;
    void DisableHud() override;

    // The offer waiting in the dialog.
    const std::optional<OfflineOffer>& Offer() const { return offer_; }
    bool IsOpen() const;
    bool IsWatchAdsCompleted() const { return isWatchAdsCompleted_; }

    void onApplicationPause(bool paused) override;

  protected:
    void awake() override;

  private:
    platform::Routine OfferOnceReady();
    // The rate the vehicles earn now, boosts included.
    void OfferAtCurrentRate(platform::UtcTime cameBack);
    void Collect(int times);

    OfflineData offlineData_;
    platform::ObjectRef<UIOfflineManager> view_;
    std::optional<OfflineOffer> offer_;
    // The stamp the offer counts from; kept in the store while the offer waits.
    std::string offerFrom_;
    bool isWatchAdsCompleted_ = false;
    // A video answer pays only the offer it was asked for.
    int opening_ = 0;
};

}  // namespace convoy
