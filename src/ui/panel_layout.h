#pragma once

#include <string>

#include "platform/render/draw_list.h"
#include "platform/render/geometry.h"

namespace convoy::platform {
class Engine;
class SceneObject;
class TextLabel;
class UiImage;
}  // namespace convoy::platform

namespace convoy::panel_layout {

// Corners, edges and the middle of a parent, as anchors and pivots.
inline constexpr platform::Vec2 kTop{0.5f, 1.0f};
inline constexpr platform::Vec2 kBottom{0.5f, 0.0f};
inline constexpr platform::Vec2 kTopRight{1.0f, 1.0f};
inline constexpr platform::Vec2 kLeft{0.0f, 0.5f};
inline constexpr platform::Vec2 kCentre{0.5f, 0.5f};

// The panels' shared colours: dark ink on the light panel face, a dim veil over the game behind a modal.
inline constexpr platform::Color kInk{38, 50, 56, 255};
inline constexpr platform::Color kGold{246, 201, 69, 255};
inline constexpr platform::Color kVeil{10, 14, 22, 150};

// A piece of a panel: `size` at `position` from the parent's `anchor`, held by its own `pivot`.
platform::SceneObject& Element(platform::Engine& engine, platform::SceneObject& parent, std::string name,
                               platform::Vec2 anchor, platform::Vec2 pivot, platform::Vec2 position,
                               platform::Vec2 size);
// Edge to edge over the parent, `inset` pixels in from every side.
platform::SceneObject& Cover(platform::Engine& engine, platform::SceneObject& parent, std::string name,
                             float inset = 0.0f);

// A picture over the element. Decorations let touches through; a panel's face catches them so the board
// behind it stays still.
platform::UiImage& Picture(platform::SceneObject& object, std::string picture, bool catchesTouches = false);
platform::UiImage& Plain(platform::SceneObject& object, platform::Color color, bool catchesTouches);
platform::TextLabel& Text(platform::SceneObject& object, float fontSize, platform::Color color,
                          bool bold = false, platform::TextAlign align = platform::TextAlign::Centre);

}  // namespace convoy::panel_layout
