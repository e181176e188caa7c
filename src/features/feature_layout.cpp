/*
 * Assembles scene objects, pictures, labels and buttons into the building blocks that panel
 * builders share, and hands back references to the parts that are filled in or listened to later.
 * The objects belong to the scene tree under the given parent; the returned structs only point at
 * them. Vertical positions are measured from the parent's top, so they are negative going down.
 */
#include "features/feature_layout.h"

#include "core/panel_layout.h"
#include "platform/ui/ui_layout.h"

namespace convoy::feature_layout {
namespace {

using namespace platform::layout;
using platform::SceneObject;
using platform::Vec2;

constexpr float kIcon = 40.0f;
constexpr float kIconRoom = 56.0f;

}  // namespace

// The face is a child of the veil, so switching the veil on or off shows or hides the whole
// window.
Window ModalWindow(SceneObject& root, std::string name, Vec2 size) {
    SceneObject& veil = Cover(root, std::move(name));
    Plain(veil, panel_layout::kVeil, true);
    SceneObject& face = Element(veil, "Window", kCentre, kCentre, {0.0f, 20.0f}, size);
    Picture(face, "panel", true);
    return {&veil, &face};
}

platform::ObjectRef<platform::Label> Line(SceneObject& parent, std::string name, float y, float width,
                                          float fontSize, platform::Color color) {
    SceneObject& line = Element(parent, std::move(name), kTop, kCentre, {0.0f, y}, {width, fontSize * 1.5f});
    return line.refTo(Text(line, fontSize, color, true));
}

platform::ObjectRef<WrappedLabel> Lines(SceneObject& parent, std::string name, float y, float width,
                                        int lines, float fontSize, platform::Color color) {
    WrappedLabel& text = AddWrappedText(parent.engine(), parent, std::move(name), kTop, {0.0f, y}, width,
                                        lines, {fontSize, color, true});
    return text.sceneObject().refTo(text);
}

WideButton AddWideButton(SceneObject& parent, std::string name, std::string picture, std::string icon,
                         Vec2 position, Vec2 size, bool twoLines) {
    // The name is copied here and moved only into the button below, its last use; moving it
    // earlier would leave the button without one.
    SceneObject& face = Element(parent, name, kTop, kCentre, position, size);
    Picture(face, std::move(picture), true);
    WideButton made;
    made.button = face.refTo(face.addComponent<platform::Button>(std::move(name)));
    made.group = face.refTo(face.addComponent<platform::CanvasGroup>());
    Picture(Element(face, "Icon", kLeft, kCentre, {kIconRoom / 2.0f + 4.0f, 0.0f}, {kIcon, kIcon}),
            std::move(icon));
    // The text takes what the icon leaves free. On a button 380 wide it is 308 wide and centred 24
    // right of the middle, so it runs from 60 to 368, clear of the icon at 12 to 52.
    const float textWidth = size.x - kIconRoom - 16.0f;
    const float textX = (kIconRoom - 8.0f) / 2.0f;
    // With a single line `bottom` stays an empty reference, so callers that pass false must not
    // use it.
    if (!twoLines) {
        SceneObject& only =
            Element(face, "Label", kCentre, kCentre, {textX, 2.0f}, {textWidth, size.y - 8.0f});
        made.top = only.refTo(Text(only, 24.0f, platform::kWhite, true));
        return made;
    }
    // The two lines sit a fifth of the height above and below the middle: on a button 84 high that
    // is 16.8 each way, with boxes 33.6 high that do not overlap.
    SceneObject& top =
        Element(face, "Label", kCentre, kCentre, {textX, size.y * 0.2f}, {textWidth, size.y * 0.4f});
    made.top = top.refTo(Text(top, 18.0f, platform::kWhite, true));
    SceneObject& bottom =
        Element(face, "Amount", kCentre, kCentre, {textX, -size.y * 0.2f}, {textWidth, size.y * 0.4f});
    made.bottom = bottom.refTo(Text(bottom, 24.0f, panel_layout::kGold, true));
    return made;
}

platform::ObjectRef<platform::Button> AddCloseButton(SceneObject& window, std::string name) {
    SceneObject& close = Element(window, name, kTopRight, kCentre, {-22.0f, -22.0f}, {64.0f, 64.0f});
    Picture(close, "button_close", true);
    return close.refTo(close.addComponent<platform::Button>(std::move(name)));
}

void ForwardClicks(const platform::ObjectRef<platform::Button>& button,
                   const std::function<void()>& handler) {
    if (!button) return;
    // The handler is captured by reference, so one assigned after this call still takes effect,
    // and an empty one makes the click do nothing.
    button->addOnClick([&handler] {
        if (handler) handler();
    });
}

}  // namespace convoy::feature_layout
