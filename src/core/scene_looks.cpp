/*
 * Builds the camera, the road and the loading screen out of engine objects and components. Camera
 * and road share kHalfHeight, so changing it resizes both together. The loading screen is laid out
 * separately, with anchors and sizes on child objects of the screen it is given.
 */
#include "core/scene_looks.h"

#include "core/draw_order.h"
#include "platform/engine.h"
#include "platform/render/camera_rig.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace convoy {
namespace {

constexpr platform::Color kRoad{74, 84, 98, 255};
constexpr platform::Color kNight{24, 28, 36, 255};
constexpr platform::Color kGold{246, 201, 69, 255};
constexpr platform::Color kMist{200, 206, 214, 255};
// The camera shows 16 units top to bottom; the 9:16 road fills it edge to edge.
constexpr float kHalfHeight = 8.0f;

// Adds a new rect rather than looking for one, so it is meant for objects that have none yet.
platform::UiRect& PlaceAt(platform::SceneObject& object, platform::Vec2 anchor, platform::Vec2 size) {
    auto& rect = object.addComponent<platform::UiRect>();
    rect.setAnchor(anchor);
    rect.size = size;
    return rect;
}

}  // namespace

void SceneLooks::AddCamera(platform::Engine& engine) {
    // The rig takes half the view's height, while the road sprite below needs the full height.
    engine.createObject("Main Camera").addComponent<platform::CameraRig>(kHalfHeight, kRoad);
}

void SceneLooks::AddRoad(platform::Engine& engine) {
    auto& road = engine.createObject("Road");
    // The width is the full height times the logical aspect ratio: at 9:16, 16 * 9 / 16 gives a
    // sprite 9 units wide and 16 high. Multiplying from the float first keeps the division from
    // truncating.
    auto& sprite = road.addComponent<platform::SpriteRenderer>(
        "background", platform::Vec2{kHalfHeight * 2.0f * platform::kLogicalWidth / platform::kLogicalHeight,
                                     kHalfHeight * 2.0f});
    sprite.sortingOrder = DrawOrder::Road;
}

void SceneLooks::DressLoadingScreen(platform::Engine& engine, platform::SceneObject& screen) {
    screen.addComponent<platform::UiRect>().stretchToParent();
    screen.addComponent<platform::UiImage>(kNight);
    // The loading message comes first among the screen's texts: the loading manager takes the first it finds.
    auto& message = engine.createObject("Message", &screen);
    PlaceAt(message, {0.5f, 0.2f}, {480, 40});
    // Starts without text, unlike the title, since the message is supplied while loading.
    auto& messageText = message.addComponent<platform::TextLabel>();
    messageText.fontSize = 22;
    messageText.color = kMist;

    auto& icon = engine.createObject("Icon", &screen);
    PlaceAt(icon, {0.5f, 0.62f}, {160, 160});
    icon.addComponent<platform::UiImage>("icon");
    // This object carries a TextLabel as well, so creating it before Message would make the title
    // the first text found, and the loading message would replace "Convoy".
    auto& title = engine.createObject("Title", &screen);
    PlaceAt(title, {0.5f, 0.45f}, {480, 80});
    auto& titleText = title.addComponent<platform::TextLabel>("Convoy");
    titleText.fontSize = 64;
    titleText.bold = true;
    titleText.color = kGold;
}

}  // namespace convoy
