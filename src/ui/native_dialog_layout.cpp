/*
 * Builds the alert dialog: a veil over the whole dialog object and, inside it, one ready window
 * for each button count from one to MaxButtons. BuildWindow sizes a window by its count, fills it
 * and hands back references that are stored at index count - 1. The buttons call UINativeDialog
 * methods through the dialog object, which receives that component last, once all the parts can be
 * moved into it.
 */
#include "ui/native_dialog_layout.h"

#include <array>
#include <string>

#include "core/panel_layout.h"
#include "platform/engine.h"
#include "platform/ui/ui_rect.h"
#include "ui/ui_native_dialog.h"
#include "ui/wrapped_label.h"

namespace convoy {
namespace {

using platform::SceneObject;
using platform::Vec2;
using namespace platform::layout;
using namespace panel_layout;

constexpr float kWidth = 460.0f;
constexpr float kTextHeight = 270.0f;
constexpr Vec2 kButton{300.0f, 78.0f};
constexpr float kButtonPitch = 92.0f;
constexpr float kFaceLift = 3.0f;

// Entry i serves button i + 1 in every window, so the first handler belongs to the topmost button
// whatever the count.
constexpr std::array<void (UINativeDialog::*)(), NativeDialogWindow::MaxButtons> kHandlers{
    &UINativeDialog::PressFirst, &UINativeDialog::PressSecond, &UINativeDialog::PressThird};
// The faces of each window's buttons, top to bottom. One answer is the way on; of two, the second is the
// yes (the opinion dialog asks "No" then "Yes"); of three, the first is (the rate dialog's "Yes", then
// "No" and "Later").
using Faces = std::array<const char*, NativeDialogWindow::MaxButtons>;
// Row `buttons - 1` belongs to the window with that many buttons, and only its first `buttons`
// entries are read, so a null entry is never turned into a picture name.
constexpr std::array<Faces, NativeDialogWindow::MaxButtons> kFaces{{
    {"button_green", nullptr, nullptr},
    {"button_grey", "button_green", nullptr},
    {"button_green", "button_blue", "button_grey"},
}};

NativeDialogWindow BuildWindow(SceneObject& hub, SceneObject& owner, std::size_t buttons) {
    const float height = kTextHeight + kButtonPitch * static_cast<float>(buttons);
    SceneObject& window =
        Element(hub, "Window" + std::to_string(buttons), kCentre, kCentre, {}, {kWidth, height});
    Picture(window, "panel", true);
    NativeDialogWindow parts;
    parts.window = window.ref();
    parts.title =
        AddWrappedTextRef(window, "Title", kTop, {0.0f, -50.0f}, kWidth - 60.0f, 1, {34.0f, kPanelInk, true});
    parts.message = AddWrappedTextRef(window, "Message", kTop, {0.0f, -160.0f}, kWidth - 60.0f, 5,
                                      {24.0f, kPanelInk, false});
    for (std::size_t i = 0; i < buttons; ++i) {
        // The first button is the highest: with three, the lifts are 214, 122 and 30, and the
        // pitch of 92 leaves 14 between buttons 78 tall. The window's height grows by the same
        // pitch, so the space above the top button is 254 in every window.
        const float lift = 30.0f + kButtonPitch * static_cast<float>(buttons - 1 - i);
        SceneObject& button =
            PictureButton(window, "dialog.button" + std::to_string(i + 1), kFaces.at(buttons - 1).at(i),
                          kBottom, kBottom, {0.0f, lift}, kButton, owner, kHandlers.at(i));
        parts.buttons.at(i) = AddWrappedTextRef(button, "Label", kCentre, {0.0f, kFaceLift},
                                                kButton.x - 30.0f, 1, {28.0f, platform::kWhite, true});
    }
    window.setActive(false);
    return parts;
}

}  // namespace

UINativeDialog& BuildNativeDialog(platform::Engine& engine) {
    SceneObject& dialog = engine.createObject("NativeDialog");
    dialog.addComponent<platform::UiRect>().stretchToParent();
    NativeDialogParts parts;
    SceneObject& hub = Cover(dialog, "Hub");
    Plain(hub, kVeil, true);
    parts.hub = hub.ref();
    for (std::size_t count = 1; count <= NativeDialogWindow::MaxButtons; ++count)
        parts.windows.at(count - 1) = BuildWindow(hub, dialog, count);
    return dialog.addComponent<UINativeDialog>(std::move(parts));
}

}  // namespace convoy
