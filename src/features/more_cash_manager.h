#pragma once

#include "core/event_callback.h"
#include "core/i_dialog.h"
#include "core/singleton.h"
#include "features/boost_timer.h"
#include "features/ui_boost_hub.h"
#include "features/ui_boost_panel.h"
#include "platform/application_events.h"
#include "platform/object_ref.h"

namespace convoy {

// The more-cash boost (coin earnings tripled, up to 900 seconds, refilled by a video) and the
// reward-coins boost that wheel and mission prizes start (coin earnings multiplied for up to 120
// seconds). Both keep their seconds across restarts and count down once a second while the game runs.
class MoreCashManager final : public Singleton<MoreCashManager>,
                              public IDialog,
                              public platform::ApplicationPauseListener {
  public:
    // The video button works only while fewer seconds than this are left.
    static constexpr int VideoBelowSeconds = 450;

    MoreCashManager(platform::ObjectRef<UIBoostPanel> view, platform::ObjectRef<UIBoostHub> hub)
        : view_(std::move(view)), hub_(std::move(hub)) {}

    void AddMoreCashTime(int seconds);
    void EnableHud() override;
    void DisableHud() override;
    void InteractWatchAds();
    void InteractClose();

    bool IsEnableMoreCash() const { return moreCash_.Left() > 1; }
    int SecondsLeft() const { return moreCash_.Left(); }
    int RewardCoinsSecondsLeft() const { return rewardCoins_.Left(); }
    bool IsOpen() const { return view_ && view_->IsShown(); }

    // Reads the reward-coins boost from its record (a prize has just added to it) and applies it.
    void RefreshMultiRewardCoins();

    void onApplicationPause(bool paused) override;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    void ApplyMoreCash();
    void ApplyRewardCoins();
    void ShowTime();
    void OnRefreshEquipments(const EventPayload& payload);

    platform::ObjectRef<UIBoostPanel> view_;
    platform::ObjectRef<UIBoostHub> hub_;
    BoostTimer moreCash_{BoostRecord::MoreCash()};
    BoostTimer rewardCoins_{BoostRecord::RewardCoins()};
};

}  // namespace convoy
