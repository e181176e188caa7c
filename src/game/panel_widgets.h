#pragma once

#include <string>

#include "platform/object_ref.h"
#include "platform/render/draw_list.h"
#include "platform/render/geometry.h"
#include "platform/scene_object.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_image.h"

namespace convoy::panel_widgets {

// Dark ink on the light panel face.
inline constexpr platform::Color kSlate{47, 58, 70, 255};

// A modal panel's root: a shade over the whole screen that keeps touches off the board behind it.
platform::SceneObject& Shade(platform::SceneObject& parent, std::string name);

// A bold line centred on `position` from the parent's `anchor`.
platform::ObjectRef<platform::Label> AddText(platform::SceneObject& parent, std::string name,
                                             platform::Vec2 anchor, platform::Vec2 position,
                                             platform::Vec2 size, float fontSize, platform::Color color);

// A line of a vehicle's comparison, 360 wide: its picture, its name (`labelWidth` wide) and a bar whose
// fill shows the share.
platform::ObjectRef<platform::Label> AddBar(platform::SceneObject& window, std::string name, std::string icon,
                                            float y, platform::ObjectRef<platform::UiImage>& fill,
                                            float labelWidth = 110.0f);

}  // namespace convoy::panel_widgets
