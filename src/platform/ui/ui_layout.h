#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/render/draw_list.h"
#include "platform/render/geometry.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_image.h"

namespace convoy::platform::layout {

// The corners, edges and middle of a parent, as anchors and pivots.
inline constexpr Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kTop{0.5f, 1.0f};
inline constexpr Vec2 kTopRight{1.0f, 1.0f};
inline constexpr Vec2 kLeft{0.0f, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1.0f, 0.5f};
inline constexpr Vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr Vec2 kBottom{0.5f, 0.0f};
inline constexpr Vec2 kBottomRight{1.0f, 0.0f};

// A piece of the interface under `parent`: `size` at `position` from the parent's `anchor`, held by its own
// `pivot`.
SceneObject& Element(SceneObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position,
                     Vec2 size);
// Edge to edge over the parent, `inset` pixels in from every side.
SceneObject& Cover(SceneObject& parent, std::string name, float inset = 0.0f);
// Edge to edge across the parent, `height` tall, against its top (`edge` 1) or its bottom (`edge` 0).
SceneObject& Strip(SceneObject& parent, std::string name, float edge, float height);

// A picture over the element. Decorations let touches through to whatever lies under them; a panel's face
// catches them so nothing behind it moves.
UiImage& Picture(SceneObject& object, std::string picture, bool catchesTouches = false);
UiImage& Plain(SceneObject& object, Color color, bool catchesTouches);
TextLabel& Text(SceneObject& object, float fontSize, Color color, bool bold = false,
                TextAlign align = TextAlign::Centre);

// A button named `name` on `object` whose clicks run `handler` on the `Controller` of `owner`. The button
// hangs under the owner, so the owner outlives it.
template <class Controller>
Button& Pressable(SceneObject& object, std::string name, SceneObject& owner, void (Controller::*handler)()) {
    Button& button = object.addComponent<Button>(std::move(name));
    button.addOnClick([&owner, handler] {
        if (auto* controller = owner.getComponent<Controller>()) (controller->*handler)();
    });
    return button;
}

// A pressable picture that catches touches, its clicks running `handler` on the `Controller` of `owner`.
template <class Controller>
SceneObject& PictureButton(SceneObject& parent, std::string name, std::string picture, Vec2 anchor,
                           Vec2 pivot, Vec2 position, Vec2 size, SceneObject& owner,
                           void (Controller::*handler)()) {
    SceneObject& object = Element(parent, name, anchor, pivot, position, size);
    Picture(object, std::move(picture), true);
    Pressable(object, std::move(name), owner, handler);
    return object;
}

// Parts a layout may leave out are filled in only where they were built. Any label with a `setText` will do.
template <class Label>
void SetText(const ObjectRef<Label>& label, std::string_view text) {
    if (label) label->setText(text);
}
inline void SetFill(const ObjectRef<UiImage>& bar, float fill) {
    if (bar) bar->setFillAmount(fill);
}

}  // namespace convoy::platform::layout
