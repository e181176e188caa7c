/*
 * Puts together a toast, a notice, a blocking message and a rate prompt under one layer that
 * stretches over its parent. Each build step creates its objects and records references in a
 * shared MessageOverlayParts, which BuildMessageOverlays moves into the UIMessageManager it adds
 * to that layer. The buttons are wired to the layer and to UIMessageManager methods before that
 * component exists, so the two have to stay on one object. The order of the steps also decides
 * what draws on top: the veil covers the toast and notice, and the rate prompt comes above the
 * veil.
 */
#include "ui/message_overlays.h"

#include <string>
#include <utility>

#include "core/panel_layout.h"
#include "platform/engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_rect.h"
#include "ui/ui_message_manager.h"
#include "ui/wrapped_label.h"

namespace convoy {
namespace {

using platform::SceneObject;
using platform::Vec2;
using namespace platform::layout;
using namespace panel_layout;

// The notice's text, a warmer gold than the balances'.
constexpr platform::Color kNoticeGold{246, 201, 69, 255};

// The toast floats over the lower board, clear of the side buttons; the notice hangs under the top bar.
constexpr float kToastHeightFromBottom = 330.0f;
// Both this and the toast's height are measured to the overlay's centre, where both are pivoted:
// the notice, 92 tall, runs from 130 to 222 below the top, and the toast, 84 tall, from 288 to 372
// above the bottom.
constexpr float kNoticeDepthFromTop = 176.0f;
constexpr Vec2 kToastSize{500.0f, 84.0f};
constexpr Vec2 kNoticeSize{480.0f, 92.0f};
constexpr Vec2 kForceWindow{460.0f, 320.0f};
constexpr Vec2 kRateWindow{460.0f, 370.0f};
constexpr Vec2 kWideButton{280.0f, 78.0f};
constexpr float kStar = 46.0f;
constexpr int kStars = 5;

// Adds a wrapped label under `parent` and answers a reference taken from the label's own object,
// the form MessageOverlayParts keeps.
platform::ObjectRef<WrappedLabel> Wrapped(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position,
                                          float width, int lines, WrappedLabel::Look look) {
    WrappedLabel& label =
        AddWrappedText(parent.engine(), parent, std::move(name), anchor, position, width, lines, look);
    return label.sceneObject().refTo(label);
}

// One line on the button's face, which sits above its lip; a long word shrinks to fit.
platform::ObjectRef<WrappedLabel> AddButtonLabel(SceneObject& button) {
    // 280 - 30 = 250 wide, which leaves 15 clear on each side of the face.
    return Wrapped(button, "Label", kCentre, {0.0f, 3.0f}, kWideButton.x - 30.0f, 1,
                   {28.0f, platform::kWhite, true});
}

void BuildToast(SceneObject& layer, MessageOverlayParts& parts) {
    SceneObject& toast =
        Element(layer, "MessageHud", kBottom, kCentre, {0.0f, kToastHeightFromBottom}, kToastSize);
    Picture(toast, "toast");
    parts._TransformMessageHud = toast.ref();
    parts._MessageText =
        Wrapped(toast, "MessageText", kCentre, {}, kToastSize.x - 48.0f, 2, {22.0f, platform::kWhite, false});
}

void BuildNotice(SceneObject& layer, MessageOverlayParts& parts) {
    SceneObject& notice =
        Element(layer, "NoticeHud", kTop, kCentre, {0.0f, -kNoticeDepthFromTop}, kNoticeSize);
    Picture(notice, "toast");
    parts._TransformNoticeHud = notice.ref();
    SceneObject& icon = Element(notice, "NoticeIcon", kLeft, kLeft, {18.0f, 0.0f}, {64.0f, 64.0f});
    parts._NoticeIcon = icon.refTo(Picture(icon, std::string()));
    // The text fills what the icon leaves, centred in it.
    constexpr float kTextLeft = 94.0f;
    // 480 - 94 - 24 = 362 wide; the centre lies at 94 + 181 = 275, so the text runs from 94 to 456
    // and 24 stay free at the right.
    const float width = kNoticeSize.x - kTextLeft - 24.0f;
    parts._NoticeText = Wrapped(notice, "NoticeText", kLeft, {kTextLeft + width * 0.5f, 0.0f}, width, 2,
                                {24.0f, kNoticeGold, true});
}

void BuildForceMessage(SceneObject& layer, MessageOverlayParts& parts) {
    // Nothing behind it can be touched until it is answered.
    SceneObject& force = Cover(layer, "ForceGroup");
    force.addComponent<platform::CanvasGroup>();
    Plain(force, kVeil, true);
    parts._TransformForceGroup = force.ref();

    SceneObject& window = Element(force, "Window", kCentre, kCentre, {}, kForceWindow);
    Picture(window, "panel", true);
    parts._ForceText = Wrapped(window, "ForceText", kTop, {0.0f, -118.0f}, kForceWindow.x - 70.0f, 3,
                               {25.0f, kPanelInk, false});
    SceneObject& accept = PictureButton(window, "message.accept", "button_green", kBottom, kBottom,
                                        {0.0f, 36.0f}, kWideButton, layer, &UIMessageManager::AcceptMessage);
    parts.label_update_now = AddButtonLabel(accept);
    parts.transform_close_update =
        CloseButton(window, "message.close", layer, &UIMessageManager::CloseForceMessage).ref();
}

void BuildRatePrompt(SceneObject& layer, MessageOverlayParts& parts) {
    // The prompt is its window: it pops in as one piece and leaves the board around it alone.
    SceneObject& rate = Element(layer, "RateHud", kCentre, kCentre, {0.0f, 40.0f}, kRateWindow);
    Picture(rate, "panel", true);
    parts.transform_rate_hud = rate.ref();

    SceneObject& stars = Element(rate, "Stars", kTop, kTop, {0.0f, -36.0f}, {kStar * kStars, kStar});
    // The row is 5 * 46 = 230 wide and the stars are held by their left edges at 0, 46, 92, 138
    // and 184, so the last one ends exactly at the row's right edge.
    for (int i = 0; i < kStars; ++i) {
        SceneObject& star =
            Element(stars, "Star", kLeft, kLeft, {kStar * static_cast<float>(i), 0.0f}, {kStar, kStar});
        Picture(star, "star");
    }
    parts._Description_Rate = Wrapped(rate, "RateDescription", kTop, {0.0f, -158.0f}, kRateWindow.x - 70.0f,
                                      3, {25.0f, kPanelInk, false});
    SceneObject& accept = PictureButton(rate, "rate.accept", "button_orange", kBottom, kBottom, {0.0f, 36.0f},
                                        kWideButton, layer, &UIMessageManager::AcceptRate);
    parts.label_rate_now = AddButtonLabel(accept);
    CloseButton(rate, "rate.close", layer, &UIMessageManager::CloseRate);
}

}  // namespace

UIMessageManager& BuildMessageOverlays(platform::Engine& engine, SceneObject* parent) {
    SceneObject& layer = engine.createObject("MessageOverlays", parent);
    layer.addComponent<platform::UiRect>().stretchToParent();
    MessageOverlayParts parts;
    BuildToast(layer, parts);
    BuildNotice(layer, parts);
    BuildForceMessage(layer, parts);
    BuildRatePrompt(layer, parts);

    // Hidden while `parts` still holds the references, since the next statement moves them away.
    // The braced list needs pointers of one type, so an overlay added here must be kept in the
    // same kind of reference.
    for (const auto* overlay : {&parts._TransformMessageHud, &parts._TransformNoticeHud,
                                &parts._TransformForceGroup, &parts.transform_rate_hud})
        (*overlay)->setActive(false);
    return layer.addComponent<UIMessageManager>(std::move(parts));
}

}  // namespace convoy
