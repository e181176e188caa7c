/*
 * Builds one scene out of components, paints a single frame off screen and compares its pixels
 * with the golden image named "scene". World objects are set up first, then two interface trees
 * placed by anchors, so one picture covers the camera, sorting, rotation, text, bar filling and
 * group fading. SceneRenderer turns the finished scene into a draw list, which the offscreen
 * renderer paints between beginFrame and present, before the pixels are read. A visible change to
 * the values here needs a new golden image.
 */
#include <gtest/gtest.h>

#include "platform/render/camera_rig.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "support/golden_image.h"
#include "support/test_engine.h"

namespace convoy::platform {
namespace {

// A board with two cells and a turned one, a coin text over them, and an interface with a half-filled bar
// and a half-faded panel: the whole path from components to pixels.
TEST(SceneGolden, BoardAndInterfaceDrawnTogether) {
    testing::TestEngine world;
    Engine& engine = world.engine;
    engine.createObject("camera").addComponent<CameraRig>(8.0f, Color{30, 34, 40, 255});
    auto& background = engine.createObject("background");
    // The camera shows 16 units from top to bottom, and 9 by 16 has the shape of the 540×960
    // screen, so this picture fills it. Order -10 paints it before items with higher orders.
    background.addComponent<SpriteRenderer>("background", Vec2{9, 16}).sortingOrder = -10;
    for (const float x : {-1.5f, 1.5f}) {
        auto& cell = engine.createObject("cell");
        cell.addComponent<SpriteRenderer>("cell", Vec2{2.5f, 2.5f});
        cell.transform().setPosition({x, 1, 0});
    }
    auto& turned = engine.createObject("turned");
    turned.addComponent<SpriteRenderer>("cell", Vec2{2, 2}).tint = {255, 140, 120, 255};
    turned.transform().setPosition({0, -3, 0});
    turned.transform().setRotation(20);
    auto& coins = engine.createObject("coins");
    auto& coinText = coins.addComponent<TextLabel>("+125 $", DrawSpace::World);
    coinText.fontSize = 36;
    coinText.bold = true;
    coinText.color = {246, 201, 69, 255};
    coinText.sortingOrder = 5;
    coins.transform().setPosition({0, 3, 0});

    auto& bar = engine.createObject("exp-bar");
    auto& barRect = bar.addComponent<UiRect>();
    barRect.anchorMin = {0, 1};
    barRect.anchorMax = {1, 1};
    barRect.pivot = {0.5f, 1};
    barRect.anchoredPosition = {0, -30};
    // The anchors stretch across the parent, so the width is added to the parent's: 540 - 80 =
    // 460, which leaves 40 pixels on each side.
    barRect.size = {-80, 36};
    bar.addComponent<UiImage>(Color{20, 20, 20, 255});
    auto& fill = engine.createObject("fill", &bar);
    fill.addComponent<UiRect>().stretchToParent();
    fill.addComponent<UiImage>(Color{111, 191, 91, 255}).setFillAmount(0.5f);
    auto& level = engine.createObject("level", &bar);
    level.addComponent<UiRect>().stretchToParent();
    auto& levelText = level.addComponent<TextLabel>("12/24");
    levelText.fontSize = 24;

    auto& panel = engine.createObject("panel");
    auto& panelRect = panel.addComponent<UiRect>();
    panelRect.setAnchor({0.5f, 0});
    panelRect.pivot = {0.5f, 0};
    panelRect.anchoredPosition = {0, 40};
    panelRect.size = {400, 120};
    panel.addComponent<UiImage>(Color{40, 90, 200, 255});
    // The group fades the title as well as the panel's own picture, since both lie under it.
    panel.addComponent<CanvasGroup>().setAlpha(0.5f);
    auto& title = engine.createObject("title", &panel);
    title.addComponent<UiRect>().stretchToParent();
    title.addComponent<TextLabel>("Convoy").fontSize = 40;

    SceneRenderer scene;
    sdl::OffscreenRenderer renderer;
    // An assertion rather than an expectation, so the test stops here instead of drawing with a
    // renderer that is not ready.
    ASSERT_TRUE(renderer.ready());
    renderer.beginFrame(BackgroundOf(engine));
    renderer.draw(scene.build(engine));
    renderer.present();
    EXPECT_TRUE(testing::MatchesGolden(renderer.pixels(), "scene"));
}

}  // namespace
}  // namespace convoy::platform
