#pragma once

#include <functional>
#include <string>

#include "platform/object_ref.h"
#include "platform/render/geometry.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "ui/wrapped_label.h"

namespace convoy::feature_layout {

// The pieces the progression panels are built from: a modal window on a veil, lines of text, and wide
// buttons with an icon and one or two lines on them.
struct Window {
    platform::SceneObject* veil;  // shown while the panel is open; catches every touch
    platform::SceneObject* face;  // the panel itself
};
Window ModalWindow(platform::SceneObject& root, std::string name, platform::Vec2 size);

platform::ObjectRef<platform::Label> Line(platform::SceneObject& parent, std::string name, float y,
                                          float width, float fontSize, platform::Color color);
platform::ObjectRef<WrappedLabel> Lines(platform::SceneObject& parent, std::string name, float y, float width,
                                        int lines, float fontSize, platform::Color color);

// A pressable picture named `name` centred at `position` from the parent's top; its group fades it.
struct WideButton {
    platform::ObjectRef<platform::Button> button;
    platform::ObjectRef<platform::CanvasGroup> group;
    platform::ObjectRef<platform::Label> top;     // the upper line (or the only one)
    platform::ObjectRef<platform::Label> bottom;  // the lower line, when asked for
};
WideButton AddWideButton(platform::SceneObject& parent, std::string name, std::string picture,
                         std::string icon, platform::Vec2 position, platform::Vec2 size, bool twoLines);

platform::ObjectRef<platform::Button> AddCloseButton(platform::SceneObject& window, std::string name);

// Clicks on `button` (when there is one) run what `handler` holds at the time of the click; `handler`
// must outlive the button.
void ForwardClicks(const platform::ObjectRef<platform::Button>& button, const std::function<void()>& handler);

}  // namespace convoy::feature_layout
