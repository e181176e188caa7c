/*
 * Builds the objects of the wheel panel in code: the window with its texts, the disc with its
 * seats, the two spin buttons, the close button and the prize display. References to the pieces
 * needed later are collected in one WheelPanelParts, which is moved into the UIWheelLucky view;
 * the manager then gets the sector data and a reference to that view. So the parts must be
 * complete before the view is made, and the view must exist before the manager.
 */
#include "features/wheel_panel.h"

#include <array>
#include <string>

#include "core/panel_layout.h"
#include "features/feature_layout.h"
#include "platform/ui/ui_layout.h"

namespace convoy {
namespace {

using namespace platform::layout;
using namespace feature_layout;
using platform::SceneObject;
using platform::Vec2;

constexpr float kWheel = 340.0f;
constexpr float kSeat = 84.0f;
constexpr float kSeatRadius = 106.0f;
constexpr std::array<const char*, 6> kSeatColours{"teal", "orange", "blue", "purple", "red", "green"};

// Makes one seat as a child of the wheel, so that it turns with the disc. It stands at the centre
// for now: the distance out goes to the view apart from it, as seatRadius.
WheelSectorSlot AddSeat(SceneObject& wheel, std::size_t index) {
    SceneObject& seat =
        Element(wheel, "Sector" + std::to_string(index), kCentre, kCentre, {}, {kSeat, kSeat});
    // The colours repeat when there are more than six sectors: index 6 is teal again, like index
    // 0.
    Picture(seat, std::string("wheel_badge_") + kSeatColours[index % kSeatColours.size()]);
    WheelSectorSlot slot;
    slot.seat = seat.refTo(*seat.getComponent<platform::UiRect>());
    SceneObject& icon = Element(seat, "Icon", kCentre, kCentre, {0.0f, 10.0f}, {54.0f, 54.0f});
    slot.icon = icon.refTo(Picture(icon, std::string()));
    SceneObject& text = Element(seat, "Amount", kBottom, kCentre, {0.0f, 16.0f}, {kSeat - 8.0f, 24.0f});
    slot.text = text.refTo(Text(text, 20.0f, platform::kWhite, true));
    return slot;
}

// Over the whole panel: the prize, its glow and the tap to take it.
void AddPrizeDisplay(SceneObject& face, WheelPanelParts& parts) {
    SceneObject& display = Cover(face, "Reward", 10.0f);
    parts._TransformReward = display.ref();
    parts._PanelImageReward = display.refTo(display.addComponent<platform::CanvasGroup>());
    Plain(display, {20, 26, 36, 225}, true);
    // The button sits on the display itself, so a tap beside the prize counts as well as one on
    // it.
    parts.rewardButton = display.refTo(display.addComponent<platform::Button>("wheel.reward"));
    SceneObject& glow = Element(display, "Glow", kCentre, kCentre, {0.0f, 40.0f}, {340.0f, 340.0f});
    Picture(glow, "fx_sunshine");
    parts._FxTransformReward = glow.ref();
    SceneObject& prize = Element(display, "Prize", kCentre, kCentre, {0.0f, 40.0f}, {170.0f, 170.0f});
    parts._SpriteReward = prize.refTo(Picture(prize, std::string()));
    parts.transform_sprite_reward = prize.ref();
    SceneObject& amount = Element(prize, "Amount", kBottom, kCentre, {0.0f, -36.0f}, {240.0f, 60.0f});
    parts.rewardAmount = amount.refTo(Text(amount, 48.0f, panel_layout::kGold, true));
    SceneObject& tap = Element(display, "TapClose", kBottom, kCentre, {0.0f, 90.0f}, {380.0f, 44.0f});
    parts._LabelTapClose = tap.refTo(Text(tap, 28.0f, platform::kWhite, true));
    parts._TransformTapCloseReward = tap.ref();
}

}  // namespace

WheelLuckyManager& BuildWheelPanel(SceneObject& root, WheelLuckyData data) {
    const Window window = ModalWindow(root, "Panel", {460.0f, 736.0f});
    SceneObject& face = *window.face;
    WheelPanelParts parts;
    parts._TransformWheelLuckyHud = window.veil->ref();
    parts._LabelWheelLucky = Line(face, "Title", -56.0f, 320.0f, 30.0f, panel_layout::kGold);
    parts._TextNumberSpin = Line(face, "Spins", -104.0f, 200.0f, 30.0f, panel_layout::kPanelInk);
    parts._TextNextTime = Line(face, "NextTime", -138.0f, 200.0f, 22.0f, panel_layout::kPanelInk);

    const float wheelY = -190.0f - kWheel / 2.0f;
    // The glow is 400 wide and made before the 340 disc, so a rim of 30 shows around the wheel.
    SceneObject& fx =
        Element(face, "FxSpin", kTop, kCentre, {0.0f, wheelY}, {kWheel + 60.0f, kWheel + 60.0f});
    Picture(fx, "fx_sunshine");
    parts._FxSpin = fx.ref();
    SceneObject& wheel = Element(face, "Wheel", kTop, kCentre, {0.0f, wheelY}, {kWheel, kWheel});
    Picture(wheel, "wheel_disc");
    parts._TransformLuckyWheel = wheel.ref();
    for (std::size_t i = 0; i < static_cast<std::size_t>(data.Size()); ++i)
        parts.slots.push_back(AddSeat(wheel, i));
    parts.seatRadius = kSeatRadius;
    // Hung on the face and not on the wheel, so it stands still while the disc turns. It spans
    // -156 to -212 and overlaps the disc, whose top is at -190, by 22.
    Picture(Element(face, "Pointer", kTop, kCentre, {0.0f, -184.0f}, {48.0f, 56.0f}), "wheel_pointer");

    // One above the other: the video button's label is long in some languages.
    const float buttonsY = wheelY - kWheel / 2.0f - 50.0f;
    const Vec2 button{340.0f, 70.0f};
    const WideButton video =
        AddWideButton(face, "wheel.video", "button_green", "currency_ads", {0.0f, buttonsY}, button, false);
    parts.spin_button = video.button;
    parts.spinGroup = video.group;
    parts.spinLabel = video.top;
    const WideButton diamonds =
        AddWideButton(face, "wheel.spin", "button_blue", "diamond", {0.0f, buttonsY - 80.0f}, button, false);
    parts.diamondButton = diamonds.button;
    parts.diamondGroup = diamonds.group;
    parts.diamondPrice = diamonds.top;
    parts.closeButton = AddCloseButton(face, "wheel.close");
    AddPrizeDisplay(face, parts);

    auto& view = root.addComponent<UIWheelLucky>(std::move(parts));
    // The data is moved away only here, since the seat loop above still reads its size.
    return root.addComponent<WheelLuckyManager>(std::move(data), root.refTo(view));
}

}  // namespace convoy
