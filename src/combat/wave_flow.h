#pragma once

#include <functional>

#include "combat/i_wave_banner.h"
#include "combat/i_wave_routines.h"
#include "combat/screen_bounds.h"
#include "core/singleton.h"
#include "economy/amount.h"
#include "platform/object_ref.h"
#include "platform/physics/trigger_collider.h"

namespace convoy {

// The board's side of the wave loop: the death box at the bottom of the field, the lost-wave and
// next-wave routines that pause the guns, show the banners and start the level round again, and the view's
// bounds the enemies test. Only one of the two routines runs at a time.
class WaveFlow : public Singleton<WaveFlow, IWaveRoutines>, public IWaveRoutines {
  public:
    // The share of the coin balance a lost wave costs, in per cent.
    static constexpr int PenaltyPercent = 2;
    // The death box lies this far below the middle of the board's front row: an enemy touches it while it
    // is still above the guns' muzzles, the last place their shots can reach it.
    static constexpr float DeathBoxBelowFrontRow = 0.4f;

    // Scene settings.
    platform::ObjectRef<platform::TriggerCollider> trigger_collider_box_death;
    ScreenBounds bounds;
    // The field the fight keeps to, in world units, within the view: how far from the middle an enemy's
    // centre may go (the road, less an enemy's body), and the line below which the interface along the
    // top no longer covers it.
    float fieldHalfWidth = ScreenBounds::DefaultHalfHeight;
    float hitLine = ScreenBounds::DefaultHalfHeight;

    // Who pauses (0) and releases (1) the front-row guns instead of the board's controller.
    void SetShooterState(std::function<void(int state)> shooterState) {
        shooterState_ = std::move(shooterState);
    }
    // Where the banners show; none skips them.
    void SetBanner(IWaveBanner* banner) { banner_ = banner; }

    // Start the lost-wave or next-wave routine, unless one of them is already running.
    void EnableGameOver();
    void EnableNextGame();
    void RefreshStateShooter(int state);
    bool IsGameOverLoading() const override { return isGameOverLoading_; }

    // Takes the lost wave's share of the coin balance and saves it; returns what was taken.
    static Amount TakeWavePenalty();

  protected:
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    platform::Routine LostWave();
    platform::Routine NextWave();
    void OnDeathBoxEnter(platform::Collider2D& other);
    void FollowFrontRow();

    std::function<void(int)> shooterState_;
    IWaveBanner* banner_ = nullptr;
    platform::TriggerSubscription deathBoxSubscription_ = platform::TriggerSubscription::None;
    bool isGameOverLoading_ = false;
};

}  // namespace convoy
