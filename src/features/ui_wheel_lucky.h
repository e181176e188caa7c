#pragma once

#include <functional>
#include <string>
#include <vector>

#include "features/wheel_lucky_data.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace convoy {

// One prize seat on the wheel: it rides round the wheel's centre as the wheel turns.
struct WheelSectorSlot {
    platform::ObjectRef<platform::UiRect> seat;
    platform::ObjectRef<platform::UiImage> icon;
    platform::ObjectRef<platform::Label> text;
};

// The scene objects of the wheel panel. A layout may leave any out.
struct WheelPanelParts {
    // NOLINTBEGIN(bugprone-reserved-identifier): the design's names
    platform::ObjectRef<platform::SceneObject> _TransformWheelLuckyHud;
    platform::ObjectRef<platform::SceneObject> _TransformLuckyWheel;
    std::vector<WheelSectorSlot> slots;
    float seatRadius = 0.0f;  // how far from the centre the seats ride
    platform::ObjectRef<platform::Label> _TextNextTime;
    platform::ObjectRef<platform::Label> _TextNumberSpin;
    platform::ObjectRef<platform::Button> spin_button;  // the video spin
    platform::ObjectRef<platform::CanvasGroup> spinGroup;
    platform::ObjectRef<platform::Label> spinLabel;
    platform::ObjectRef<platform::Button> diamondButton;
    platform::ObjectRef<platform::CanvasGroup> diamondGroup;
    platform::ObjectRef<platform::Label> diamondPrice;
    platform::ObjectRef<platform::Button> closeButton;
    platform::ObjectRef<platform::SceneObject> _TransformReward;
    platform::ObjectRef<platform::UiImage> _SpriteReward;
    platform::ObjectRef<platform::SceneObject> transform_sprite_reward;
    platform::ObjectRef<platform::Label> rewardAmount;
    platform::ObjectRef<platform::CanvasGroup> _PanelImageReward;
    platform::ObjectRef<platform::SceneObject> _FxTransformReward;
    platform::ObjectRef<platform::SceneObject> _TransformTapCloseReward;
    platform::ObjectRef<platform::Button> rewardButton;
    platform::ObjectRef<platform::Label> _LabelWheelLucky;
    platform::ObjectRef<platform::Label> _LabelFree;
    platform::ObjectRef<platform::Label> _LabelTapClose;
    platform::ObjectRef<platform::SceneObject> _FxSpin;
    // NOLINTEND(bugprone-reserved-identifier)
};

// The wheel panel's screen: the seats round the wheel, the spin counter and countdown, the spin buttons,
// and the prize display. It turns the wheel frame by frame and tells its manager when it has stopped and
// when the prize display may be tapped.
class UIWheelLucky final : public platform::ComponentOf<UIWheelLucky> {
  public:
    struct Handlers {
        std::function<void()> video;
        std::function<void()> diamonds;
        std::function<void()> takeReward;
        std::function<void()> close;
        std::function<void()> stopped;      // the turning has ended on the target
        std::function<void()> rewardReady;  // the prize display has finished appearing
    };

    explicit UIWheelLucky(WheelPanelParts parts) : parts_(std::move(parts)) {}

    void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
    // Fills the seats in order with the sectors' pictures and amounts.
    void Fill(const WheelLuckyData& data);

    void Show(std::string_view title, std::string_view tapClose, std::string_view spinLabel,
              std::string_view diamondPrice);
    void Hide();
    bool IsShown() const;
    void SetSpinLabel(std::string_view text);
    // A short bounce of the video spin button when it is pressed with a spin left.
    void PunchSpinButton();
    // The spin count, the countdown while one runs, and the spin buttons greyed while no spin is left.
    void ShowSpins(std::string_view count, bool counting, std::string_view nextTime, bool anySpin);

    // Turns from where the wheel stands (taken modulo a full turn) up to `target` degrees at `speed`
    // degrees a frame; the spin buttons wait meanwhile.
    void StartTurning(float target, float speed);
    bool IsTurning() const { return IsReadyRotation; }
    float Angle() const { return _AngleRotation; }

    void ShowReward(const std::string& icon, std::string_view amount);
    void HideReward();
    bool IsRewardShown() const;

    const WheelPanelParts& Parts() const { return parts_; }

  protected:
    void awake() override;
    void update() override;
    void lateUpdate() override;

  private:
    void PlaceSeats();
    // The spin buttons wait while the wheel turns and look greyed then or with no spin left; the close
    // button waits while the wheel turns.
    void RefreshButtons();
    platform::Routine RewardAppears();

    WheelPanelParts parts_;
    Handlers handlers_;
    int sectors_ = 0;
    bool stoppedThisFrame_ = false;
    bool anySpin_ = true;
    // The design's field names.
    // NOLINTBEGIN(bugprone-reserved-identifier)
    bool IsReadyRotation = false;
    float _AngleRotation = 0.0f;
    float _TargetAngleRotation = 0.0f;
    float _TargetSpeedRotation = 0.0f;
    // NOLINTEND(bugprone-reserved-identifier)
};

}  // namespace convoy
