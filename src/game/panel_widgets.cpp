/*
 * Makes the pieces that modal panels are put together from: the shade, a bold line of text and a
 * comparison bar. Each helper hangs new objects under the given parent, and the text and bar
 * helpers hand back references for the caller to keep.
 */
#include "game/panel_widgets.h"

#include "platform/ui/ui_layout.h"

namespace convoy::panel_widgets {

using platform::SceneObject;
using platform::Vec2;
using namespace platform::layout;

namespace {

// An alpha of 170 out of 255 is about two thirds opaque, so the board stays visible behind the
// panel.
constexpr platform::Color kShade{8, 12, 20, 170};
constexpr float kBarRowWidth = 360.0f;
constexpr float kBarLabelLeft = 36.0f;
constexpr float kBarGap = 4.0f;

}  // namespace

SceneObject& Shade(SceneObject& parent, std::string name) {
    SceneObject& shade = Cover(parent, std::move(name));
    Plain(shade, kShade, true);
    return shade;
}

platform::ObjectRef<platform::Label> AddText(SceneObject& parent, std::string name, Vec2 anchor,
                                             Vec2 position, Vec2 size, float fontSize,
                                             platform::Color color) {
    SceneObject& object = Element(parent, std::move(name), anchor, kCentre, position, size);
    return object.refTo(Text(object, fontSize, color, true));
}

platform::ObjectRef<platform::Label> AddBar(SceneObject& window, std::string name, std::string icon, float y,
                                            platform::ObjectRef<platform::UiImage>& fill, float labelWidth) {
    SceneObject& row = Element(window, std::move(name), kTop, kCentre, {0.0f, y}, {kBarRowWidth, 30.0f});
    Picture(Element(row, "Icon", kLeft, kCentre, {14.0f, 0.0f}, {28.0f, 28.0f}), std::move(icon));
    SceneObject& label = Element(row, "Label", kLeft, kLeft, {kBarLabelLeft, 0.0f}, {labelWidth, 30.0f});
    auto text = label.refTo(Text(label, 20.0f, kSlate, true, platform::TextAlign::Left));
    // The track takes what the label leaves: with the default 110 it is 360 - 36 - 110 - 4 = 210
    // wide. A label of 320 or more would leave no track at all.
    const float trackWidth = kBarRowWidth - kBarLabelLeft - labelWidth - kBarGap;
    SceneObject& track = Element(row, "Track", kRight, kRight, {}, {trackWidth, 24.0f});
    Picture(track, "bar_back");
    SceneObject& bar = Cover(track, "Fill", 3.0f);
    // The fill image goes out through the reference argument, since the label is the return value.
    fill = bar.refTo(Picture(bar, "bar_fill"));
    return text;
}

}  // namespace convoy::panel_widgets
