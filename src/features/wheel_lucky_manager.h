#pragma once

#include <optional>
#include <string_view>

#include "core/i_dialog.h"
#include "core/reward_enums.h"
#include "core/singleton.h"
#include "features/ui_wheel_lucky.h"
#include "features/wheel_lucky_data.h"
#include "platform/application_events.h"
#include "platform/object_ref.h"
#include "platform/routine.h"

namespace convoy {

// The lucky wheel: up to 3 spins in a row, each used one back 600 seconds later; a spin for a watched
// video or 2 diamonds; the wheel stops on a prize drawn by weight. The drawn prize is stored before the
// wheel starts turning and cleared in the same batch as its payment, so a game killed on the way pays it
// on its next start.
class WheelLuckyManager final : public Singleton<WheelLuckyManager>,
                                public IDialog,
                                public platform::ApplicationPauseListener {
  public:
    // Where the drawn, unpaid prize waits: its kind's number, or -1 for none.
    static constexpr std::string_view PendingPrizeKey = "PlayerWheelPendingPrize";
    static constexpr float SpeedRotation = 14.0f;  // degrees a frame
    static constexpr int MaxRoundRotation = 4;     // full turns before the stop

    WheelLuckyManager(WheelLuckyData data, platform::ObjectRef<UIWheelLucky> view)
        : _WheelLuckyData(std::move(data)), _UiWheelLucky(std::move(view)) {}

    // Opens the panel (the HUD's level gate comes first) and closes it; closing waits while a spin or its
    // prize is pending, so the prize cannot be lost by closing.
    void EnableWheelLuckyManager();
    void DisableWheelLuckyManager();
    void EnableHud() override { EnableWheelLuckyManager(); }
    void DisableHud() override { DisableWheelLuckyManager(); }

    // The buttons: the video spin (a first press shows the video, the next one spins), the diamond spin,
    // and the tap on the prize display.
    void DoSpinLuckyWheel();
    void DoSpinLuckyGem();
    void TapToGetReward();

    // Recounts the spins from the stored stamp.
    void RefreshTime();

    int Spins() const;
    // Seconds until the next spin comes back; 0 with every spin there.
    int NextSpinIn() const;
    // The drawn prize not yet paid.
    std::optional<RewardId> Pending() const;
    bool IsBusy() const { return _IsBusy; }
    bool IsOpen() const { return IsEnable; }
    bool IsReadyToGetReward() const { return _IsReadyToGetReward; }
    const WheelLuckyData& Data() const { return _WheelLuckyData; }

    void onApplicationPause(bool paused) override;

  protected:
    void awake() override;
    void start() override;

  private:
    // Draws the prize, stores it with the spin taken, and starts the wheel.
    void DoSpin();
    void OnStopped();
    // Pays the prize and forgets it, in one batch.
    void PayPending();
    void ShowSpins();
    platform::Routine CountDown();

    // NOLINTBEGIN(bugprone-reserved-identifier): the design's names
    WheelLuckyData _WheelLuckyData;
    platform::ObjectRef<UIWheelLucky> _UiWheelLucky;
    bool _IsReadyToGetReward = false;
    bool _IsBusy = false;
    bool IsEnable = false;
    bool _IsReadyUpdate = false;
    int _TimeForWaiting = 0;
    // NOLINTEND(bugprone-reserved-identifier)
};

}  // namespace convoy
