/*
 * Builds the consent dialog's object tree from the outside in: a covering hub with the veil, the
 * window on it, then the texts, two switch rows and two buttons. The helpers return references to
 * the pieces they make, and these gather in a ConsentDialogParts. The buttons are wired to
 * handlers of UIConsentDialog on the dialog object before that component exists there; it is added
 * last because it takes over the finished parts. No wording is set here.
 */
#include "ui/consent_dialog_layout.h"

#include <string>
#include <utility>

#include "core/panel_layout.h"
#include "platform/engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_rect.h"
#include "ui/ui_consent_dialog.h"
#include "ui/wrapped_label.h"

namespace convoy {
namespace {

using platform::SceneObject;
using platform::Vec2;
using namespace platform::layout;
using namespace panel_layout;

constexpr Vec2 kWindow{480.0f, 680.0f};
constexpr Vec2 kRow{420.0f, 76.0f};
constexpr Vec2 kSwitch{120.0f, 64.0f};
constexpr Vec2 kWideButton{300.0f, 78.0f};
constexpr float kFirstRowDepth = 270.0f;
// Buttons' faces sit above their lips.
constexpr float kFaceLift = 3.0f;

struct SwitchRow {
    platform::ObjectRef<WrappedLabel> label;
    platform::ObjectRef<platform::UiImage> face;
    platform::ObjectRef<WrappedLabel> state;
};

// `depth` runs down from the window's top edge to the row's top. The result carries the pieces
// that change later: the label, the switch's face and its on/off text.
SwitchRow BuildRow(SceneObject& window, SceneObject& owner, const std::string& name, float depth,
                   void (UIConsentDialog::*toggle)()) {
    SceneObject& row = Element(window, name + ".row", kTop, kTop, {0.0f, -depth}, kRow);
    SwitchRow parts;
    // 420 - 120 - 24 = 276: the label ends 24 short of the switch. Its position is its centre,
    // hence the half width below.
    const float labelWidth = kRow.x - kSwitch.x - 24.0f;
    parts.label = AddWrappedTextRef(row, "Label", kLeft, {labelWidth * 0.5f, 0.0f}, labelWidth, 2,
                                    {26.0f, kPanelInk, true});
    SceneObject& toggleButton =
        PictureButton(row, name, "button_grey", kRight, kRight, {}, kSwitch, owner, toggle);
    // PictureButton has to leave a UiImage on the button: the result is dereferenced at once.
    parts.face = toggleButton.refTo(*toggleButton.getComponent<platform::UiImage>());
    parts.state = AddWrappedTextRef(toggleButton, "State", kCentre, {0.0f, kFaceLift}, kSwitch.x - 20.0f, 1,
                                    {26.0f, platform::kWhite, true});
    return parts;
}

platform::ObjectRef<WrappedLabel> BuildButton(SceneObject& window, SceneObject& owner, std::string name,
                                              std::string picture, float height,
                                              void (UIConsentDialog::*handler)()) {
    // `height` is measured up from the window's bottom edge, unlike the depth of a row.
    SceneObject& button = PictureButton(window, std::move(name), std::move(picture), kBottom, kBottom,
                                        {0.0f, height}, kWideButton, owner, handler);
    return AddWrappedTextRef(button, "Label", kCentre, {0.0f, kFaceLift}, kWideButton.x - 30.0f, 1,
                             {28.0f, platform::kWhite, true});
}

}  // namespace

UIConsentDialog& BuildConsentDialog(platform::Engine& engine, bool askOnFirstRun) {
    SceneObject& dialog = engine.createObject("ConsentDialog");
    dialog.addComponent<platform::UiRect>().stretchToParent();
    ConsentDialogParts parts;

    SceneObject& hub = Cover(dialog, "Hub");
    parts.veil = hub.refTo(hub.addComponent<platform::CanvasGroup>());
    Plain(hub, kVeil, true);
    parts.hub = hub.ref();

    SceneObject& window = Element(hub, "Window", kCentre, kCentre, {}, kWindow);
    Picture(window, "panel", true);
    parts.window = window.ref();

    parts.title = AddWrappedTextRef(window, "Title", kTop, {0.0f, -56.0f}, kWindow.x - 60.0f, 1,
                                    {36.0f, kPanelInk, true});
    parts.description = AddWrappedTextRef(window, "Description", kTop, {0.0f, -165.0f}, kWindow.x - 60.0f, 4,
                                          {22.0f, kPanelInk, false});

    // The rows hang from their top edges: ads covers 270 to 346 below the window's top, analytics
    // starts 12 further down, at 358.
    const SwitchRow ads =
        BuildRow(window, dialog, "consent.ads", kFirstRowDepth, &UIConsentDialog::ToggleAds);
    const SwitchRow analytics = BuildRow(window, dialog, "consent.analytics", kFirstRowDepth + kRow.y + 12.0f,
                                         &UIConsentDialog::ToggleAnalytics);
    parts.adsLabel = ads.label;
    parts.adsToggle = ads.face;
    parts.adsToggleText = ads.state;
    parts.analyticsLabel = analytics.label;
    parts.analyticsToggle = analytics.face;
    parts.analyticsToggleText = analytics.state;

    // Save covers 32 to 110 above the window's bottom and accept 124 to 202, which leaves a gap of
    // 14 between them.
    parts.acceptAllText =
        BuildButton(window, dialog, "consent.accept", "button_green", 124.0f, &UIConsentDialog::AcceptAll);
    parts.saveText =
        BuildButton(window, dialog, "consent.save", "button_blue", 32.0f, &UIConsentDialog::Save);

    return dialog.addComponent<UIConsentDialog>(std::move(parts), askOnFirstRun);
}

}  // namespace convoy
