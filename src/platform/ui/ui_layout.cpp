/*
 * Builds interface pieces in two steps: Element, Cover and Strip create a child object with a
 * placed UiRect, and Picture, Plain and Text add a component to such an object. The references
 * returned are for further setup; the objects are created through the parent's engine and hang
 * under the parent.
 */
#include "platform/ui/ui_layout.h"

#include "platform/engine.h"
#include "platform/ui/ui_rect.h"

namespace convoy::platform::layout {

SceneObject& Element(SceneObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 position,
                     Vec2 size) {
    SceneObject& object = parent.engine().createObject(std::move(name), &parent);
    auto& rect = object.addComponent<UiRect>();
    rect.setAnchor(anchor);
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.size = size;
    return object;
}

SceneObject& Cover(SceneObject& parent, std::string name, float inset) {
    SceneObject& object = parent.engine().createObject(std::move(name), &parent);
    auto& rect = object.addComponent<UiRect>();
    rect.stretchToParent();
    // On a stretched rectangle the size is added to the parent's, so an inset of 10 gives -20 on
    // each axis, 10 for each side.
    rect.size = {-2.0f * inset, -2.0f * inset};
    return object;
}

SceneObject& Strip(SceneObject& parent, std::string name, float edge, float height) {
    SceneObject& object = parent.engine().createObject(std::move(name), &parent);
    auto& rect = object.addComponent<UiRect>();
    rect.anchorMin = {0.0f, edge};
    rect.anchorMax = {1.0f, edge};
    // The pivot uses the same edge as the anchors, so the strip grows inwards: down from the top
    // for 1, up from the bottom for 0.
    rect.pivot = {0.5f, edge};
    rect.size = {0.0f, height};
    return object;
}

UiImage& Picture(SceneObject& object, std::string picture, bool catchesTouches) {
    auto& image = object.addComponent<UiImage>(std::move(picture));
    // Set explicitly because a new UiImage catches touches by default, while Picture lets them
    // through unless asked.
    image.catchesTouches = catchesTouches;
    return image;
}

UiImage& Plain(SceneObject& object, Color color, bool catchesTouches) {
    auto& image = object.addComponent<UiImage>(color);
    image.catchesTouches = catchesTouches;
    return image;
}

TextLabel& Text(SceneObject& object, float fontSize, Color color, bool bold, TextAlign align) {
    // The label starts empty and in screen space; callers set its text afterwards.
    auto& label = object.addComponent<TextLabel>();
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    label.align = align;
    return label;
}

}  // namespace convoy::platform::layout
