/*
 * Small helpers that create interface objects and dress them. Element and Cover make a child
 * object with its UiRect, the first with a given size at an anchor, the second stretched over the
 * parent. Picture, Plain and Text add one component to an existing object and return it, so the
 * caller can go on adjusting it.
 */
#include "ui/panel_layout.h"

#include <utility>

#include "platform/engine.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace convoy::panel_layout {

platform::SceneObject& Element(platform::Engine& engine, platform::SceneObject& parent, std::string name,
                               platform::Vec2 anchor, platform::Vec2 pivot, platform::Vec2 position,
                               platform::Vec2 size) {
    platform::SceneObject& object = engine.createObject(std::move(name), &parent);
    auto& rect = object.addComponent<platform::UiRect>();
    rect.setAnchor(anchor);
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.size = size;
    return object;
}

platform::SceneObject& Cover(platform::Engine& engine, platform::SceneObject& parent, std::string name,
                             float inset) {
    platform::SceneObject& object = engine.createObject(std::move(name), &parent);
    auto& rect = object.addComponent<platform::UiRect>();
    rect.stretchToParent();
    // A stretched rect's size is added to the parent's, so twice the inset comes off: an inset of
    // 10 gives -20 and leaves 10 free on each side.
    rect.size = {-2.0f * inset, -2.0f * inset};
    return object;
}

platform::UiImage& Picture(platform::SceneObject& object, std::string picture, bool catchesTouches) {
    auto& image = object.addComponent<platform::UiImage>(std::move(picture));
    image.catchesTouches = catchesTouches;
    return image;
}

platform::UiImage& Plain(platform::SceneObject& object, platform::Color color, bool catchesTouches) {
    auto& image = object.addComponent<platform::UiImage>(color);
    image.catchesTouches = catchesTouches;
    return image;
}

platform::TextLabel& Text(platform::SceneObject& object, float fontSize, platform::Color color, bool bold,
                          platform::TextAlign align) {
    auto& label = object.addComponent<platform::TextLabel>();
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    label.align = align;
    return label;
}

}  // namespace convoy::panel_layout
