#pragma once

#include "core/i_dialog.h"
#include "core/singleton.h"
#include "economy/i_level_up_panel.h"
#include "economy/reward_levelup.h"
#include "platform/object_ref.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/vector3.h"

namespace convoy {

// The scene objects of the level-up panel.
struct LevelUpPanelParts {
    platform::ObjectRef<platform::SceneObject> transform_hub;  // the panel root, shown while open
    platform::ObjectRef<platform::SceneObject> board;
    platform::ObjectRef<platform::Button> button_double_reward;  // "levelup.double"
    platform::ObjectRef<platform::Button> button_close;          // "levelup.close"
    platform::ObjectRef<platform::Label> text_level;
    platform::ObjectRef<platform::SceneObject> rotation_level;  // spins behind the level while it turns over
    platform::ObjectRef<platform::Label> text_diamond_reward;
    platform::ObjectRef<platform::Label> text_coin_reward;
    platform::ObjectRef<platform::Label> label_level_up;
    platform::ObjectRef<platform::Label> label_here_your_reward;
    platform::ObjectRef<platform::Label> label_revenue_from_ads;
};

// The level-up panel: shows the level turning over and pays the level's coins and diamonds, twice over
// for a watched video. One opening at a time.
class LevelPlayerManager final : public Singleton<LevelPlayerManager, ILevelUpPanel>,
                                 public ILevelUpPanel,
                                 public IDialog {
  public:
    // How long the level takes to turn over behind the number.
    static constexpr float RotationClipLength = 1.0f;

    explicit LevelPlayerManager(LevelUpPanelParts parts) : parts_(std::move(parts)) {}

    // Where the rewards fly to when there is no HUD; with one, its diamond and coin hubs at payment.
    platform::Vector3 DiamondDisplay{-1.5f, 7.5f, 0.0f};
    platform::Vector3 CoinDisplay{1.5f, 7.5f, 0.0f};

    // Opens the panel for the level just reached, once any other dialog has closed.
    void Init(int level) override;
    void InitReward(int level);
    void EnableHud() override;
    void DisableHud() override;
    void InteractClose();
    void InteractDoubleReward();
    void OnGetReward(int times);

    bool IsAnimationLevel() const { return isAnimationLevel_; }
    bool IsOpen() const;
    bool IsWaitingToOpen() const override;
    const LevelUpPanelParts& Parts() const { return parts_; }

  protected:
    void awake() override;

  private:
    platform::Routine OpenWhenNoDialog(int level);
    platform::Routine AnimationLevelUp();
    void EndAnimation();

    LevelUpPanelParts parts_;
    bool isAnimationLevel_ = false;
    // Runs only while the panel waits for the open dialog to close.
    platform::RoutineHandle opener_{};
    platform::RoutineHandle animation_{};
    RewardLevelup::RewardLevelUpProperty reward_{};
    // Each opening pays once, whatever the buttons and a late video answer do.
    int opening_ = 0;
    bool rewardPending_ = false;
};

}  // namespace convoy
