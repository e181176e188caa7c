#pragma once

#include <string>
#include <utility>

#include "platform/render/draw_list.h"
#include "platform/scene_object.h"
#include "platform/ui/ui_layout.h"

namespace convoy::panel_layout {

// The colours the screens share: gold for balances, titles and rewards, dark brown for a number on a
// star, dark ink on the light panel face, a dim veil over the game behind a modal.
inline constexpr platform::Color kGold{255, 210, 74, 255};
inline constexpr platform::Color kStarInk{40, 30, 10, 255};
inline constexpr platform::Color kPanelInk{38, 50, 56, 255};
inline constexpr platform::Color kVeil{10, 14, 22, 150};

// The close button on a window's top-right corner, its clicks running `handler` on the `Controller` of
// `owner`.
template <class Controller>
platform::SceneObject& CloseButton(platform::SceneObject& window, std::string name,
                                   platform::SceneObject& owner, void (Controller::*handler)()) {
    constexpr float kSize = 64.0f;
    return platform::layout::PictureButton(window, std::move(name), "button_close",
                                           platform::layout::kTopRight, platform::layout::kCentre,
                                           {-22.0f, -22.0f}, {kSize, kSize}, owner, handler);
}

}  // namespace convoy::panel_layout
