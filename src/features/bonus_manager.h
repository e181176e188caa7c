#pragma once

#include "core/event_callback.h"
#include "core/i_dialog.h"
#include "core/singleton.h"
#include "features/bonus_data.h"
#include "features/ui_bonus_balloon.h"
#include "platform/application_events.h"
#include "platform/object_ref.h"
#include "platform/random.h"

namespace convoy {

// The bonus balloon: it comes out GameConfig::MaxTimeWaitingAppearCurrency seconds after the last one was
// taken (counted from the stored stamp, so across restarts too) and crosses the screen with a prize drawn
// anew at each crossing's end. A tap pays a little cash at once or opens a dialog offering the bigger prize
// for a video; while the dialog is open the prize stays as offered.
class BonusManager final : public Singleton<BonusManager>,
                           public IDialog,
                           public platform::ApplicationPauseListener {
  public:
    BonusManager(BonusData data, platform::ObjectRef<UIBonusBalloon> view)
        : _CurrencyData(std::move(data)), view_(std::move(view)) {}

    // The balloon's tap; false when it does not take it (not out, the dialog or another open, the
    // interface locked).
    bool InteractBalloon();
    // The dialog's buttons.
    void InteractWatchAdsForReward();
    void InteractClose();
    void EnableHud() override {}
    // Another dialog opening closes this one without paying.
    void DisableHud() override;

    bool IsVisible() const { return is_enabled_bonus_currency; }
    bool IsDialogOpen() const { return IsEnable; }
    BonusId Prize() const { return _BonusCurrencyId; }
    // Seconds until the balloon comes out; 0 while it is out.
    int NextIn() const;

    void onApplicationPause(bool paused) override;

  protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

  private:
    // Sends the balloon away (if out) and counts down to its next appearance; a new start replaces the
    // running count.
    void StartAppearance();
    // Draws a new prize, unless the dialog holds the current one.
    void OnFlightEnd();
    void UpdateReward();
    void Pay(BonusId id, int quantity);
    void CloseDialog();
    void OnSetStateInteractUI(const EventPayload& payload);

    // NOLINTBEGIN(bugprone-reserved-identifier): the design's names
    BonusData _CurrencyData;
    platform::ObjectRef<UIBonusBalloon> view_;
    BonusId _BonusCurrencyId = BonusId::None;
    bool is_enabled_bonus_currency = false;
    bool IsEnable = false;
    bool IsReady = true;
    // Game seconds until the balloon comes out, while it is away; counted in the frame update rather than
    // by a routine of its own.
    bool isAway_ = false;
    double awayLeft_ = 0.0;
    // The balloon draws from its own source so that its prizes do not shift the draws of the board and
    // the waves.
    platform::Random dice_;
    // NOLINTEND(bugprone-reserved-identifier)
};

}  // namespace convoy
