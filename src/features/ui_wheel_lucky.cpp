/*
 * Draws and turns the prize wheel, and plays the prize display; the caller draws the prize and
 * passes in the angle to stop at. During a turn update advances the angle and lateUpdate places
 * the seats from it, then reports the stop through the handlers. ShowReward starts a routine that
 * ends by reporting that the prize may be taken. Fill has to come first, since without a sector
 * count no seat is placed.
 */
#include "features/ui_wheel_lucky.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/audio_enums.h"
#include "core/durations.h"
#include "core/sound_manager_extension.h"
#include "core/vector.h"
#include "features/feature_layout.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_tweens.h"

namespace convoy {
namespace {

using platform::layout::SetText;

constexpr float kFadeSeconds = 0.35f;
constexpr float kPopSeconds = 0.2f;
constexpr float kTapLabelDelay = 1.0f;
constexpr float kGreyed = 0.5f;

void SetActive(const platform::ObjectRef<platform::SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

void UIWheelLucky::awake() {
    Hide();
    HideReward();
    SetActive(parts_._FxSpin, false);
    // The handlers are read at each click: the manager gives them once it wakes.
    feature_layout::ForwardClicks(parts_.spin_button, handlers_.video);
    feature_layout::ForwardClicks(parts_.diamondButton, handlers_.diamonds);
    feature_layout::ForwardClicks(parts_.rewardButton, handlers_.takeReward);
    feature_layout::ForwardClicks(parts_.closeButton, handlers_.close);
}

void UIWheelLucky::Fill(const WheelLuckyData& data) {
    // The full sector count is kept even when the layout has fewer slots, because it sets the
    // sector width. With 8 sectors and 6 slots the seats stay 45 degrees apart and the last two
    // places are empty.
    sectors_ = data.Size();
    for (int i = 0; i < data.Size(); ++i) {
        if (i >= static_cast<int>(parts_.slots.size())) {
            platform::LogError("The Icons size Is smaller than data size");
            break;
        }
        const WheelLuckyData::WheelLuckyProperty& sector = data.Sectors()[static_cast<std::size_t>(i)];
        const WheelSectorSlot& slot = parts_.slots[static_cast<std::size_t>(i)];
        if (slot.icon) slot.icon->picture = sector.Icon;
        SetText(slot.text, std::to_string(sector.Quantity));
    }
    PlaceSeats();
}

void UIWheelLucky::Show(std::string_view title, std::string_view tapClose, std::string_view spinLabel,
                        std::string_view diamondPrice) {
    SetText(parts_._LabelWheelLucky, title);
    SetText(parts_._LabelTapClose, tapClose);
    SetText(parts_.diamondPrice, diamondPrice);
    SetSpinLabel(spinLabel);
    SetActive(parts_._TransformWheelLuckyHud, true);
}

void UIWheelLucky::Hide() { SetActive(parts_._TransformWheelLuckyHud, false); }

bool UIWheelLucky::IsShown() const {
    return parts_._TransformWheelLuckyHud && parts_._TransformWheelLuckyHud->activeSelf();
}

void UIWheelLucky::SetSpinLabel(std::string_view text) { SetText(parts_.spinLabel, text); }

void UIWheelLucky::PunchSpinButton() {
    platform::Button* button = parts_.spin_button.get();
    if (button == nullptr) return;
    platform::SceneObject& face = button->sceneObject();
    auto& tweens = engine().tweens();
    // A bounce still running is finished first, so a quick second press does not start from a
    // half-scaled button.
    tweens.completeTweensOf(face);
    tweens.punchScale(face, Vector::Vector3PunchScale, Durations::DurationShakeScale);
}

void UIWheelLucky::ShowSpins(std::string_view count, bool counting, std::string_view nextTime, bool anySpin) {
    SetText(parts_._TextNumberSpin, count);
    SetText(parts_._TextNextTime, counting ? nextTime : std::string_view());
    // Kept because RefreshButtons also runs when a turn starts or stops, with no count at hand.
    anySpin_ = anySpin;
    RefreshButtons();
}

void UIWheelLucky::StartTurning(float target, float speed) {
    // Dropping whole turns leaves the seats where they are and keeps successive spins alike:
    // 1912.5 becomes 112.5. The target has to lie above this remainder for the wheel to move, and
    // the speed has to be above 0 for it to arrive.
    _AngleRotation = std::fmod(_AngleRotation, 360.0f);
    _TargetAngleRotation = target;
    _TargetSpeedRotation = speed;
    IsReadyRotation = true;
    RefreshButtons();
    SetActive(parts_._FxSpin, true);
}

// A step of 10 from 95 towards 100 lands on 100. The frame after that takes the other branch and
// flags the stop, so the wheel is seen at rest on its target before the stop is reported.
void UIWheelLucky::update() {
    if (!IsReadyRotation) return;
    if (_AngleRotation < _TargetAngleRotation) {
        // The same step every frame; the last one lands on the target rather than past it.
        _AngleRotation = std::min(_AngleRotation + _TargetSpeedRotation, _TargetAngleRotation);
    } else {
        _AngleRotation = _TargetAngleRotation;
        IsReadyRotation = false;
        stoppedThisFrame_ = true;
    }
}

// Seats are placed before the stop is reported, so the handler runs with the wheel drawn at its
// final angle.
void UIWheelLucky::lateUpdate() {
    PlaceSeats();
    if (!stoppedThisFrame_) return;
    // Cleared before the handler is called, so one turn reports one stop.
    stoppedThisFrame_ = false;
    RefreshButtons();
    SetActive(parts_._FxSpin, false);
    if (handlers_.stopped) handlers_.stopped();
}

void UIWheelLucky::PlaceSeats() {
    if (sectors_ <= 0) return;
    // Sector k sits (k + 0.5) widths clockwise from the top; turning the wheel by its target angle
    // brings it under the pointer at the top.
    // Whole degrees, as the target angle counts them.
    const int wholeDegrees = 360 / sectors_;
    // The division drops the remainder: 7 sectors get 51 degrees each, which leaves a gap of 3
    // degrees after the last. The manager computes its target with the same whole width, and the
    // two must stay in step.
    const auto width = static_cast<float>(wholeDegrees);
    const std::size_t seats = std::min(parts_.slots.size(), static_cast<std::size_t>(sectors_));
    for (std::size_t k = 0; k < seats; ++k) {
        platform::UiRect* seat = parts_.slots[k].seat.get();
        if (seat == nullptr) continue;
        // With 8 sectors, seat 2 starts at 2.5 * 45 = 112.5 degrees. An angle of 112.5 plus whole
        // turns brings it to the top, where the sine gives x = 0 and the cosine gives y =
        // seatRadius.
        const float degrees = (static_cast<float>(k) + 0.5f) * width - _AngleRotation;
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        seat->anchoredPosition = {parts_.seatRadius * std::sin(radians),
                                  parts_.seatRadius * std::cos(radians)};
    }
}

void UIWheelLucky::RefreshButtons() {
    const bool turning = IsReadyRotation;
    // With no spin left the buttons still take a tap (it only clicks), so they only look greyed.
    const float alpha = !turning && anySpin_ ? 1.0f : kGreyed;
    for (const auto& group : {parts_.spinGroup, parts_.diamondGroup}) {
        if (group) group->setAlpha(alpha);
    }
    // The close button is locked during a turn as well, though it has no group here to grey it.
    for (const auto& button : {parts_.spin_button, parts_.diamondButton, parts_.closeButton}) {
        if (button) button->setInteractable(!turning);
    }
}

void UIWheelLucky::ShowReward(const std::string& icon, std::string_view amount) {
    if (parts_._SpriteReward) parts_._SpriteReward->picture = icon;
    SetText(parts_.rewardAmount, amount);
    SetActive(parts_._TransformReward, true);
    startRoutine(RewardAppears());
}

void UIWheelLucky::HideReward() { SetActive(parts_._TransformReward, false); }

bool UIWheelLucky::IsRewardShown() const {
    return parts_._TransformReward && parts_._TransformReward->activeSelf();
}

// Plays in steps: the panel fades in for 0.35 s, prize and glow pop up, the tap label follows 1 s
// later and takes 0.2 s. The prize can thus be taken about 1.55 s after the start.
platform::Routine UIWheelLucky::RewardAppears() {
    auto& tweens = engine().tweens();
    platform::SceneObject* prize = parts_.transform_sprite_reward.get();
    platform::SceneObject* glow = parts_._FxTransformReward.get();
    platform::SceneObject* tapClose = parts_._TransformTapCloseReward.get();
    for (platform::SceneObject* piece : {prize, glow, tapClose}) {
        if (piece == nullptr) continue;
        // Tweens left from an earlier display are finished before the scale is set, or they could
        // overwrite the zero. The z scale stays 1, as the pieces grow in x and y.
        tweens.completeTweensOf(*piece);
        piece->transform().setLocalScale({0.0f, 0.0f, 1.0f});
    }
    if (platform::CanvasGroup* panel = parts_._PanelImageReward.get()) {
        panel->setAlpha(0.0f);
        platform::Fade(*panel, 1.0f, kFadeSeconds);
    }
    co_await platform::WaitForSeconds{kFadeSeconds};
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::LuckyRewardAppear);
    for (platform::SceneObject* piece : {prize, glow}) {
        if (piece != nullptr)
            tweens.scale(*piece, {1.0f, 1.0f, 1.0f}, kPopSeconds).setEase(platform::Ease::OutBack);
    }
    // Counted from the start of the pop, not its end, so about 0.8 s pass with the prize at full
    // size.
    co_await platform::WaitForSeconds{kTapLabelDelay};
    if (tapClose != nullptr)
        tweens.scale(*tapClose, {1.0f, 1.0f, 1.0f}, kPopSeconds).setEase(platform::Ease::OutBack);
    // Waits out the label's own growth before taps are accepted.
    co_await platform::WaitForSeconds{kPopSeconds};
    if (handlers_.rewardReady) handlers_.rewardReady();
}

}  // namespace convoy
