#pragma once

#include "core/i_dialog.h"
#include "core/singleton.h"
#include "features/boost_timer.h"
#include "features/ui_boost_hub.h"
#include "features/ui_boost_panel.h"
#include "platform/application_events.h"
#include "platform/object_ref.h"
#include "platform/vector3.h"

namespace convoy {

// The speed-up boost: while it has seconds left the vehicles fire faster and their bullets fly faster.
// Bought 150 seconds at a time for a video or diamonds, up to 480 in store; also won as a prize.
class SpeedUpManager final : public Singleton<SpeedUpManager>,
                             public IDialog,
                             public platform::ApplicationPauseListener {
  public:
    SpeedUpManager(platform::ObjectRef<UIBoostPanel> view, platform::ObjectRef<UIBoostHub> hub)
        : view_(std::move(view)), hub_(std::move(hub)) {}

    // Adds seconds (a purchase or a prize) to what is left, up to the cap.
    void AddSpeedUP(int seconds);
    void EnableHud() override;
    void DisableHud() override;
    // The panel's buttons: a watched video, and the diamond price, each add 150 seconds.
    void FreeSpeedUp();
    void BuySpeedUpDiamonds();

    bool IsEnableSpeedUp() const { return timer_.Left() > 1; }
    int SecondsLeft() const { return timer_.Left(); }
    bool IsOpen() const { return view_ && view_->IsShown(); }
    platform::Vector3 GetPositionSpeedUpWithDiamonds() const;

    void onApplicationPause(bool paused) override;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    // The shared factor, its events and the time displays follow the timer.
    void Apply();
    void ShowTime();

    platform::ObjectRef<UIBoostPanel> view_;
    platform::ObjectRef<UIBoostHub> hub_;
    BoostTimer timer_{BoostRecord::SpeedUp()};
    // The panel was opened with no speed-up running.
    bool isDisplaySpeedUp_ = false;
};

}  // namespace convoy
